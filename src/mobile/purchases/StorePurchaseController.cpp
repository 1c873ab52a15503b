#include "mobile/purchases/StorePurchaseController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/money/ProductPage.h"
#include "gamePlatform/data/user/CreditJournal.h"
#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/app/Host.h"
#include "runtime/base/Json.h"
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Scheduler.h"
#include "runtime/io/Digests.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpClient.h"
#include "runtime/io/Xml.h"
#include "statistic/StatisticManager.h"

namespace vavar {

namespace {

constexpr double CENTS_IN_A_DOLLAR = 100;

/// Only a digest of a transaction is ever stored, because on Android its id is a token.
std::string digestOf(const std::string& transactionId) {
    return md5Hex(transactionId);
}

/// The server has taken the report unless it could not be reached or says it refused it.
bool isAccepted(const HttpResponse& response) {
    const Result<Value> answer = parseJson(response.body);
    return response.ok() && !(answer && answer->isObject() && answer->has("error"));
}

void credit(UserData& player, const BankProductData& product) {
    const std::string& type = product.types().front();
    if (type == MoneyData::TYPE_CASH || type == MoneyData::TYPE_COIN) {
        player.getMoneyDataByType(type)->add(product.internalValues().front());
        // An empty read announces the change to whatever shows the player.
        player.readExternal(Value::object());
    }
}

void reportRevenue(const BankProductData& product) {
    // Rounded to the cent: a price of 1.99 times 100 falls just short of 199, and cut off it would
    // count one cent less.
    const double cents = roundHalfUp(product.getPriceByCurrency("USD", 1) * CENTS_IN_A_DOLLAR);
    StatisticManager::trackRevenue("indirect", cents,
                                   fmt::format("{}_{}", product.types().front(), product.internalValues().front()));
}

} // namespace

void StorePurchaseController::init() {
    load(false);
}

void StorePurchaseController::load(bool quietly) {
    if (isInited() || isLoadingPages()) {
        // The player now waits for the pages that the game began to load for itself.
        if (!quietly && isQuiet() && isLoadingPages()) {
            loadQuietly(false);
            context().showPreloader();
        }
        return;
    }
    loadQuietly(quietly);
    endStoreStep();
    BasePurchaseController::init();
    addEventListener(PurchaseControllerEvent::CONFIG_LOADED,
                     {storeStep(), [this](Event& event) { onPagesLoaded(event); }});
}

void StorePurchaseController::reset() {
    // A listener may reset between the last page and the store step, when the list only seems ready.
    if (!std::ranges::all_of(coursesHASH(), [](const auto& product) { return product->intPrice() >= 0; })) {
        resumeLoading();
    }
    if (_inStoreStep) {
        hideLoadPreloader();
    }
    endStoreStep();
    BasePurchaseController::reset();
}

void StorePurchaseController::settleOwed() {
    askWhatIsOwed({this, &StorePurchaseController::onOwed});
}

void StorePurchaseController::onOwed(const std::vector<std::string>& productIds) {
    const std::vector<std::string> sold = PRODUCTS();
    const bool owed =
        std::ranges::any_of(productIds, [&](const std::string& id) { return std::ranges::count(sold, id) > 0; });
    // A load that has begun, or is done, settles them with its store step.
    if (owed && !isInited() && !isLoadingPages() && !_inStoreStep) {
        load(true);
    }
}

bool StorePurchaseController::isCredited(const std::string& transactionId) const {
    return context().journal().knows(CreditJournal::Ledger::purchases, digestOf(transactionId));
}

bool StorePurchaseController::canCredit(const std::string& productId) const {
    return _configByProductID_HASH.contains(productId);
}

bool StorePurchaseController::creditsAreOnDisk() {
    return context().journal().makeDurable();
}

void StorePurchaseController::onPagesLoaded(Event& event) {
    event.stopImmediatePropagation();
    _storeStep.cancelCallbacks();
    resumeLoading();
    _inStoreStep = true;
    _storeStepDeadline.start({this, [this] { onDetailsFailed("no answer"); }});
    beginStoreStep();
}

void StorePurchaseController::endStoreStep() {
    _storeStepDeadline.close();
    _storeStep.cancelCallbacks();
    _inStoreStep = false;
}

void StorePurchaseController::onDetails(const std::vector<StoreDetails>& products) {
    endStoreStep();
    for (const StoreDetails& details : products) {
        BankProductData* record = recordOf(details.productId);
        if (!record) {
            continue;
        }
        ProductPage page;
        page.add("og:url", details.productId)
            .add("mobile:localizedPrice", details.localizedPrice)
            .add("mobile:intPrice", numberToText(details.price))
            .add("mobile:currency", details.currency)
            .addFlag("custom:isPopular", record->isPopular())
            .addFlag("custom:isBest", record->isBest());
        record->readExternal(*Xml::parse(page.text()));
        _configByProductID_HASH[details.productId] = record;
    }
    finishLoading();
    deliverPaidPurchases();
}

void StorePurchaseController::onDetailsFailed(std::string_view error) {
    logDebug("ERR loading products:{}", error);
    abandonStoreStep();
}

void StorePurchaseController::abandonStoreStep() {
    endStoreStep();
    hideLoadPreloader();
    // A bank opened later loads again, rather than show the rows of a load that nobody waited for
    // and that cannot be bought.
    if (isQuiet()) {
        BasePurchaseController::reset();
    }
}

void StorePurchaseController::purchase(BankProductData* product) {
    _lastPurchaseConfig = product;
    announce(PurchaseControllerEvent::PURCHASE_PROCESS_START);
    buy(*product);
}

void StorePurchaseController::purchaseStarterPack() {
    if (starterPackData()) {
        buy(*starterPackData());
    }
}

void StorePurchaseController::buy(const BankProductData& product) {
    resendReports();
    context().showPreloader();
    _buying = true;
    _buyingProductId = product.url();
    _purchaseUnderWay.cancelCallbacks();
    _purchaseDeadline.start({this, &StorePurchaseController::onPurchaseTimedOut});
    if (!askStoreToBuy(product.url())) {
        Scheduler::current().post({this, &StorePurchaseController::cancelPurchase});
    }
}

void StorePurchaseController::endPurchase() {
    _buying = false;
    _purchaseDeadline.close();
}

void StorePurchaseController::cancelPurchase() {
    if (!_buying) {
        return;
    }
    endPurchase();
    context().hidePreloader();
    announce(PurchaseControllerEvent::PURCHASE_CANCEL);
}

void StorePurchaseController::onPurchaseTimedOut() {
    logDebug("The store has not answered the purchase");
    // What the store says of it later is credited all the same; only the steps that would follow
    // an answer are dropped.
    _purchaseUnderWay.cancelCallbacks();
    cancelPurchase();
    tellPurchaseFailed();
}

void StorePurchaseController::tellPurchaseFailed() {
    Host::current().showMessage(translate("messages", "bank_no_connection_title"),
                                translate("messages", "bank_no_connection"), {translate("buttons", "continue")});
}

void StorePurchaseController::onPurchaseSucceeded(const std::string& productId, const std::string& transactionId) {
    logDebug("Successful purchase of '{}'", productId);
    _paidPurchases.push_back({productId, transactionId});
    deliverPaidPurchases();
}

void StorePurchaseController::deliverPaidPurchases() {
    // A purchase that another device of the account credited is known once the server's lists
    // are in, so none is credited while a synchronisation is bringing them.
    context().afterCreditedListsAreIn({this, &StorePurchaseController::deliverKnownPurchases});
}

void StorePurchaseController::deliverKnownPurchases() {
    for (const PaidPurchase& purchase : std::exchange(_paidPurchases, {})) {
        const auto known = _configByProductID_HASH.find(purchase.productId);
        if (known == _configByProductID_HASH.end()) {
            _paidPurchases.push_back(purchase);
        } else {
            deliver(purchase, *Ref(known->second));
        }
    }
}

void StorePurchaseController::deliver(const PaidPurchase& purchase, const BankProductData& product) {
    UserData& player = context().god();
    // If the write does not hold, the store keeps the purchase: it is reported only once a later
    // write of this run has held, and otherwise delivered again in the next run, which credits it.
    const CreditJournal::Outcome written = context().journal().creditOnce(
        CreditJournal::Ledger::purchases, digestOf(purchase.transactionId), [&] { credit(player, product); });
    // One that comes unasked, for an earlier purchase, only shows in the player's balance.
    if (written != CreditJournal::Outcome::known && _buying && purchase.productId == _buyingProductId) {
        endPurchase();
        context().hidePreloader();
        announce(PurchaseControllerEvent::PURCHASE_SUCCESS);
        if (_lastPurchaseConfig) {
            reportRevenue(product);
        }
    }
    report(purchase, product);
}

void StorePurchaseController::report(const PaidPurchase& purchase, const BankProductData& product) {
    const std::string digest = digestOf(purchase.transactionId);
    if (_finished.contains(digest) || !creditsAreOnDisk()) {
        return;
    }
    auto [entry, added] = _reports.try_emplace(digest);
    if (added) {
        entry->second.purchase = purchase;
        entry->second.data = Value::object({{"packID", purchase.productId},
                                            {"id", purchase.transactionId},
                                            {"uid", StatisticManager::userId()},
                                            {"price", product.intPrice()},
                                            {"currencyID", product.currencyID()}});
    }
    if (!entry->second.sending) {
        sendReport(digest);
    }
}

void StorePurchaseController::sendReport(const std::string& digest) {
    Report& report = _reports.at(digest);
    report.sending = true;
    HttpClient::current().send(
        {.url = ApplicationProperties::BASE_SERVER_URL + "/money/mobile/realpurchase",
         .method = HttpRequest::Method::post,
         .fields = {{"data", toJson(report.data)}}},
        {this, [this, digest](const HttpResponse& response) { onReportAnswer(digest, response); }});
}

void StorePurchaseController::onReportAnswer(const std::string& digest, const HttpResponse& response) {
    const auto report = _reports.find(digest);
    if (report == _reports.end()) {
        return;
    }
    if (!isAccepted(response)) {
        logDebug("Purchase report: {}", response.ok() ? "refused" : response.error);
        report->second.sending = false;
        return;
    }
    logDebug("Purchase report: accepted");
    const PaidPurchase purchase = report->second.purchase;
    _reports.erase(report);
    if (_finished.insert(digest).second) {
        finishWithStore(purchase.productId, purchase.transactionId);
    }
}

void StorePurchaseController::finishedWithStore(const std::string& transactionId) {
    _finished.insert(digestOf(transactionId));
}

void StorePurchaseController::storeIsDoneWith(const std::string& transactionId) {
    context().journal().finishedWithStore(digestOf(transactionId));
}

void StorePurchaseController::resendReports() {
    for (auto& [digest, report] : _reports) {
        if (!report.sending) {
            sendReport(digest);
        }
    }
}

} // namespace vavar
