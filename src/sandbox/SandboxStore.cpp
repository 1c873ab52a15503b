#include "sandbox/SandboxStore.h"

#include "sandbox/Catalogue.h"

#include <fmt/core.h>

namespace vavar {

namespace {

constexpr std::int64_t MICROS_IN_A_CENT = 10'000;
constexpr const char* OUT_OF_ORDER = "The sandbox store is out of order";
constexpr SandboxPack UNKNOWN_PACK{"<&\">", "", "", 0, 0, -1};

std::string priceOf(const SandboxPack& pack) {
    return fmt::format("${:.2f}", pack.dollars());
}

AndroidBilling::Item itemOf(const SandboxPack& pack) {
    return {std::string(pack.productId), priceOf(pack), pack.cents * MICROS_IN_A_CENT, "USD"};
}

IosStore::Product productOf(const SandboxPack& pack) {
    return {std::string(pack.productId), pack.dollars(), priceOf(pack), "en_US@currency=USD"};
}

} // namespace

SandboxStore::SandboxStore(Journal& journal, const std::filesystem::path& file, Ask ask)
    : StandIn(journal), _state(file), _ask(std::move(ask)) {}

void SandboxStore::startService(const std::string&, Callback<bool> onAnswer) {
    serve("store start", [onAnswer](Fault fault) { onAnswer(fault == Fault::none); });
}

void SandboxStore::loadItemDetails(const Ids& productIds, Callback<const Result<std::vector<Item>>&> onAnswer) {
    serveDetails(productIds, std::move(onAnswer), itemOf);
}

void SandboxStore::loadProductDetails(const Ids& productIds, Callback<const Result<std::vector<Product>>&> onAnswer) {
    serveDetails(productIds, std::move(onAnswer), productOf);
}

template <class Details>
void SandboxStore::serveDetails(const Ids& productIds, Callback<const Result<std::vector<Details>>&> onAnswer,
                                Details (*describe)(const SandboxPack&)) {
    serve("store details", [=, this](Fault fault) {
        for (const std::string& productId : std::exchange(_owed, {})) {
            deliver(productId);
        }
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
    });
}

void SandboxStore::loadInventory() {
    serve("store inventory", [](Fault) {});
}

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
        } else if (isOwned(productId)) {
            refuse(ITEM_ALREADY_OWNED, "The item is already owned");
        } else {
            confirm(*pack, [=, this](bool confirmed) {
                if (confirmed) {
                    setOwned(productId, true);
                    deliver(productId, fault);
                } else {
                    refuse(USER_CANCELLED, "Cancelled");
                }
            });
        }
    });
}

void SandboxStore::purchase(const std::string& productId, int) {
    serve("store purchase " + productId, [=, this](Fault fault) {
        const SandboxPack* pack = findPack(&SandboxPack::productId, productId);
        if (fault == Fault::fail || !pack) {
            IosStore::purchaseFailed.dispatch({productId});
            return;
        }
        confirm(*pack, [=, this](bool confirmed) {
            if (confirmed) {
                deliver(productId, fault);
            } else {
                purchaseCancelled.dispatch({productId});
            }
        });
    });
}

void SandboxStore::consume(const std::string& productId, Callback<bool> onAnswer) {
    serve("store consume " + productId, [=, this](Fault fault) {
        const bool consumed = fault == Fault::none && isOwned(productId);
        if (consumed) {
            setOwned(productId, false);
        }
        onAnswer(consumed || fault == Fault::rubbish);
    });
}

void SandboxStore::confirm(const SandboxPack& pack, std::function<void(bool)> onAnswer) {
    const std::string message =
        fmt::format("{} ({}) for {}\nThis is a sandbox: no money is charged and no account is used.", pack.title,
                    pack.amount, priceOf(pack));
    _ask({"Sandbox store", message, "Buy"}, {this, std::move(onAnswer)});
}

void SandboxStore::deliver(const std::string& productId, Fault fault) {
    const int number = _state.get("transactions").toInt() + 1;
    _state.set("transactions", number);
    _state.flush();

    const std::string id = fmt::format("sandbox-{}-{}", Scheduler::current().now(), number);
    for (int deliveries = fault == Fault::rubbish ? 2 : 1; deliveries > 0; --deliveries) {
        AndroidBilling::purchaseSucceeded.dispatch(productId, id);
        IosStore::purchaseSucceeded.dispatch({productId, id, id});
    }
}

void SandboxStore::setOwned(const std::string& productId, bool owned) {
    _state.set(productId, owned);
    _state.flush();
}

} // namespace vavar
