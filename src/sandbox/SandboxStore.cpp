/*
 * Plays both an Android and an iOS store over one list of transactions in the state file. A
 * purchase is noted through serve, confirmed on a sheet, written by pay and only then announced by
 * deliver. It stays open, and is handed to the game again on request, until consume or
 * finishTransaction closes it. Every call looks at the fault it was given, which may refuse it,
 * garble its answer or repeat it.
 */
#include "sandbox/SandboxStore.h"

#include "runtime/io/Digests.h"
#include "sandbox/Catalogue.h"

#include <charconv>
#include <fmt/core.h>

namespace vavar {

namespace {

// A price of 199 cents becomes 1,990,000 micros.
constexpr std::int64_t MICROS_IN_A_CENT = 10'000;
constexpr const char* OUT_OF_ORDER = "The sandbox store is out of order";
// Takes the place of real packs in a rubbish answer: its id is in no catalogue and holds
// characters special to markup, and its price reads "$-0.01".
constexpr SandboxPack UNKNOWN_PACK{"<&\">", "", "", 0, 0, -1};
constexpr std::string_view PAID = "paid";
constexpr std::string_view ANDROID = "android";
constexpr std::string_view IOS = "ios";
/// Owed to the player by whichever store the game asks.
constexpr std::string_view EITHER = "either";

/// Beyond this a number in the file would lose its last digits, so the count is kept as text.
constexpr std::uint64_t LARGEST_EXACT_NUMBER = std::uint64_t{1} << 53U;

/// The count of transactions paid so far, in all 64 bits: a number in the file, or its decimal
/// text once it is too large for one.
std::uint64_t countIn(const Value& stored) {
    // The whole text must be a number that fits in 64 bits; anything else counts as 0.
    if (stored.isString()) {
        const std::string text = stored.toString();
        std::uint64_t count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        return error == std::errc() && end == text.data() + text.size() ? count : 0;
    }
    // A negative number is raised to 0 first, as the cast would turn it into a huge count.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(stored.toInt64(), 0));
}

// Up to 9007199254740992 a double holds every whole number exactly. The next count is written as
// text, and countIn reads both forms.
Value countValue(std::uint64_t count) {
    return count <= LARGEST_EXACT_NUMBER ? Value(static_cast<double>(count)) : Value(std::to_string(count));
}

std::string priceOf(const SandboxPack& pack) {
    return fmt::format("${:.2f}", pack.dollars());
}

AndroidBilling::Item itemOf(const SandboxPack& pack) {
    return {std::string(pack.productId), priceOf(pack), pack.cents * MICROS_IN_A_CENT, "USD"};
}

IosStore::Product iosProductOf(const SandboxPack& pack) {
    return {std::string(pack.productId), pack.dollars(), priceOf(pack), "en_US@currency=USD"};
}

} // namespace

SandboxStore::SandboxStore(Journal& journal, const std::filesystem::path& file, Ask ask)
    : StandIn(journal), _state(file), _ask(std::move(ask)) {}

// The token is derived from the id alone, so a purchase has the same one when it is delivered and
// when loadInventory lists it later, also in another run, and it need not be stored.
std::string SandboxStore::tokenOf(const std::string& transactionId) {
    return "token-" + md5Hex("sandbox store " + transactionId);
}

// Nothing is asked or announced here. The game finds the transaction when it next loads its
// inventory, its pending transactions or the iOS product details.
void SandboxStore::owe(const std::string& productId) {
    pay(productId, EITHER);
}

void SandboxStore::startService(const std::string&, Callback<bool> onAnswer) {
    serve("store start", [onAnswer](Fault fault) { onAnswer(fault == Fault::none); });
}

void SandboxStore::loadItemDetails(const Ids& productIds, Callback<const Result<std::vector<Item>>&> onAnswer) {
    serve("store details", [=, this](Fault fault) { serveDetails(productIds, std::move(onAnswer), itemOf, fault); });
}

void SandboxStore::loadProductDetails(const Ids& productIds, Callback<const Result<std::vector<Product>>&> onAnswer) {
    serve("store details", [=, this](Fault fault) {
        // A store of this kind hands its unfinished transactions to whoever starts to listen.
        for (const std::string& id : openTransactions(Kind::ios)) {
            // Deliveries come before the details, and also when the details are about to fail. The
            // ids are a list of their own, so a listener may finish a transaction during the loop.
            deliver(Kind::ios, productIdOf(id), id);
        }
        serveDetails(productIds, std::move(onAnswer), iosProductOf, fault);
    });
}

// Both stores share this and differ only in describe. Ids that are not in the catalogue are left
// out, so the answer can be shorter than the request or empty. Rubbish keeps the number of entries
// but describes each as UNKNOWN_PACK.
template <class Details>
void SandboxStore::serveDetails(const Ids& productIds, Callback<const Result<std::vector<Details>>&> onAnswer,
                                Details (*describe)(const SandboxPack&), Fault fault) {
    if (fault == Fault::fail) {
        onAnswer(Failure{OUT_OF_ORDER});
        return;
    }
    std::vector<Details> details;
    for (const std::string& productId : productIds) {
        if (const SandboxPack* pack = findPack(&SandboxPack::productId, productId)) {
            details.push_back(describe(fault == Fault::rubbish ? UNKNOWN_PACK : *pack));
        }
    }
    onAnswer(std::move(details));
}

void SandboxStore::loadInventory(Callback<const Result<std::vector<Purchase>>&> onAnswer) {
    serveOpen<Purchase>("store inventory", Kind::android, std::move(onAnswer), [this](const std::string& id) {
        return Purchase{productIdOf(id), tokenOf(id)};
    });
}

// The refusals are tried in order: a fault, an unknown item, then one still owned. No sheet opens
// for any of them. Items put there by owe count as owned too, until they are consumed.
void SandboxStore::purchase(const std::string& productId) {
    const auto refuse = [this, productId](int code, const char* text) {
        AndroidBilling::purchaseFailed.dispatch({code, productId, text});
    };
    serve("store purchase " + productId, [=, this](Fault fault) {
        const SandboxPack* pack = findPack(&SandboxPack::productId, productId);
        if (fault == Fault::fail) {
            refuse(GENERAL_ERROR, OUT_OF_ORDER);
        } else if (!pack) {
            refuse(ITEM_UNAVAILABLE, "No such item");
        } else if (!ownedTransaction(productId).empty()) {
            refuse(ITEM_ALREADY_OWNED, "The item is already owned");
        } else {
            confirm(Kind::android, *pack, [=, this](bool confirmed) {
                if (confirmed) {
                    // pay has written the transaction to the file before any listener hears of it,
                    // so one that is never handled is still open in the next run. With rubbish the
                    // player pays once but the same transaction is delivered twice.
                    deliver(Kind::android, productId, pay(productId, ANDROID), fault);
                } else {
                    refuse(USER_CANCELLED, "Cancelled");
                }
            });
        }
    });
}

// Unlike the Android purchase, this one does not ask whether the product is owned: each confirmed
// purchase opens another transaction. The quantity is ignored.
void SandboxStore::purchase(const std::string& productId, int) {
    serve("store purchase " + productId, [=, this](Fault fault) {
        const SandboxPack* pack = findPack(&SandboxPack::productId, productId);
        if (fault == Fault::fail || !pack) {
            IosStore::purchaseFailed.dispatch({productId});
            return;
        }
        confirm(Kind::ios, *pack, [=, this](bool confirmed) {
            if (confirmed) {
                deliver(Kind::ios, productId, pay(productId, IOS), fault);
            } else {
                purchaseCancelled.dispatch({productId});
            }
        });
    });
}

void SandboxStore::loadPendingTransactions(Callback<const Result<std::vector<Transaction>>&> onAnswer) {
    serveOpen<Transaction>("store pending", Kind::ios, std::move(onAnswer), [this](const std::string& id) {
        return Transaction{productIdOf(id), id, id};
    });
}

// Lists the open transactions of one store; describe turns each id into the record that store's
// callers expect.
template <class Record>
void SandboxStore::serveOpen(std::string call, Kind kind, Callback<const Result<std::vector<Record>>&> onAnswer,
                             std::function<Record(const std::string&)> describe) {
    serve(std::move(call), [=, this](Fault fault) {
        if (fault == Fault::fail) {
            onAnswer(Failure{OUT_OF_ORDER});
            return;
        }
        // Rubbish lists every open transaction twice.
        std::vector<Record> open;
        for (int copies = fault == Fault::rubbish ? 2 : 1; copies > 0; --copies) {
            for (const std::string& id : openTransactions(kind)) {
                open.push_back(describe(id));
            }
        }
        onAnswer(open);
    });
}

void SandboxStore::consume(const std::string& productId, Callback<bool> onAnswer) {
    serve("store consume " + productId, [=, this](Fault fault) {
        const std::string owned = ownedTransaction(productId);
        // Only one transaction is closed at a time, the oldest. If the same product was owed
        // twice, it is still owned after the first consume.
        const bool consumed = fault == Fault::none && !owned.empty();
        if (consumed) {
            close(owned);
        }
        // Rubbish reports success though nothing was closed, so the item stays owned and turns up
        // again in the inventory.
        onAnswer(consumed || fault == Fault::rubbish);
    });
}

void SandboxStore::finishTransaction(const std::string& transactionId) {
    // The journal line names the product rather than the transaction, which lets a fault be aimed
    // at it without knowing the id; for an unknown transaction the name is empty.
    serve("store finish " + productIdOf(transactionId), [=, this](Fault fault) {
        // A failed finish has no callback to tell the game. The transaction just stays open and is
        // handed out again later.
        if (fault == Fault::none || fault == Fault::rubbish) {
            close(transactionId);
        }
    });
}

// Wraps the question in the sheetOpened and sheetClosed signals of the store concerned. The
// message for the second pack begins "A handful of cash (52) for $4.99".
void SandboxStore::confirm(Kind kind, const SandboxPack& pack, std::function<void(bool)> onAnswer) {
    const std::string message =
        fmt::format("{} ({}) for {}\nThis is a sandbox: no money is charged and no account is used.", pack.title,
                    pack.amount, priceOf(pack));
    Signal<const std::string&>& opened = kind == Kind::android ? AndroidBilling::sheetOpened : IosStore::sheetOpened;
    Signal<const std::string&>& closed = kind == Kind::android ? AndroidBilling::sheetClosed : IosStore::sheetClosed;
    const std::string productId(pack.productId);
    opened.dispatch(productId);
    _ask({"Sandbox store", message, "Buy"},
         {this, [&closed, productId, onAnswer = std::move(onAnswer)](bool confirmed) {
              // Closing is announced before the answer is acted on, so listeners hear that the
              // sheet is gone before they hear of success or cancellation.
              closed.dispatch(productId);
              onAnswer(confirmed);
          }});
}

std::string SandboxStore::pay(const std::string& productId, std::string_view kind) {
    // As a real store's, the count never stops: every transaction gets an id of its own.
    const std::uint64_t number = countIn(_state.get("transactions")) + 1;
    // The count sets apart two payments made at the same time.
    const std::string id = fmt::format("sandbox-{}-{}", Scheduler::current().now(), number);
    const SandboxPack* pack = findPack(&SandboxPack::productId, productId);
    // A missing or malformed list is replaced by an empty one.
    Value paid = _state.get(PAID).isArray() ? _state.get(PAID) : Value::array();
    // A product outside the catalogue can get here through owe; it is recorded with an amount of
    // 0.
    paid.push(Value::object(
        {{"id", id}, {"productId", productId}, {"store", kind}, {"amount", pack ? pack->amount : 0}, {"open", true}}));
    _state.set("transactions", countValue(number));
    _state.set(PAID, std::move(paid));
    // One flush covers the count and the list, after both are set.
    _state.flush();
    return id;
}

void SandboxStore::deliver(Kind kind, const std::string& productId, const std::string& id, Fault fault) {
    for (int deliveries = fault == Fault::rubbish ? 2 : 1; deliveries > 0; --deliveries) {
        if (kind == Kind::android) {
            AndroidBilling::purchaseSucceeded.dispatch(productId, tokenOf(id));
        } else {
            IosStore::purchaseSucceeded.dispatch({productId, id, id});
        }
    }
}

// Ids come in the order of payment. Those marked as owed to either store appear in both stores'
// lists, and closing one removes it from both.
std::vector<std::string> SandboxStore::openTransactions(Kind kind) const {
    const std::string_view own = kind == Kind::android ? ANDROID : IOS;
    std::vector<std::string> ids;
    if (_state.get(PAID).isArray()) {
        for (const Value& each : _state.get(PAID).items()) {
            const std::string store = each["store"].toString();
            if (each["open"].toBool() && (store == own || store == EITHER)) {
                ids.push_back(each["id"].toString());
            }
        }
    }
    return ids;
}

// Closed transactions are found too, since they are kept in the list. An unknown id gives an empty
// string.
std::string SandboxStore::productIdOf(const std::string& id) const {
    if (_state.get(PAID).isArray()) {
        for (const Value& each : _state.get(PAID).items()) {
            if (each["id"].toString() == id) {
                return each["productId"].toString();
            }
        }
    }
    return {};
}

// Gives the oldest open transaction for the product, or an empty string if it is not owned. It
// looks at the Android side only, so iOS purchases never block an Android one.
std::string SandboxStore::ownedTransaction(const std::string& productId) const {
    for (const std::string& id : openTransactions(Kind::android)) {
        if (productIdOf(id) == productId) {
            return id;
        }
    }
    return {};
}

// The entry is marked rather than removed, so productIdOf can still name its product. Closing it
// again, or an id that is not there, changes no entry.
void SandboxStore::close(const std::string& id) {
    Value paid = _state.get(PAID);
    if (!paid.isArray()) {
        return;
    }
    for (Value& each : paid.editItems()) {
        if (each["id"].toString() == id) {
            each.set("open", false);
        }
    }
    _state.set(PAID, std::move(paid));
    _state.flush();
}

} // namespace vavar
