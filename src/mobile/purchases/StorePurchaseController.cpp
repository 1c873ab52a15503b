#include "mobile/purchases/StorePurchaseController.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/money/ProductPage.h"
#include "gamePlatform/data/user/UserData.h"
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

/// False if the transaction has been seen before, in this run or an earlier one. Only its digest
/// is stored, because on Android the id is a token.
bool claimTransaction(const std::string& transactionId) {
    KeyValueStore& credited = FileSystem::current().store("creditedPurchases");
    const std::string digest = md5Hex(transactionId);
    if (credited.get(digest).toBool()) {
        return false;
    }
    credited.set(digest, true);
    credited.flush();
    return true;
}

void reportToServer(const std::string& productId, const std::string& transactionId, const BankProductData& product) {
    const Value report = Value::object({{"packID", productId},
                                        {"id", transactionId},
                                        {"uid", StatisticManager::userId()},
                                        {"price", product.intPrice()},
                                        {"currencyID", product.currencyID()}});
    HttpClient::current().send({.url = ApplicationProperties::BASE_SERVER_URL + "/money/mobile/realpurchase",
                                .method = HttpRequest::Method::post,
                                .fields = {{"data", toJson(report)}}},
                               HttpClient::Completion::unowned([](const HttpResponse& response) {
                                   logDebug("Purchase report: {}", response.ok() ? "accepted" : response.error);
                               }));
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
    const double cents = roundHalfUp(product.getPriceByCurrency("USD", 1) * CENTS_IN_A_DOLLAR);
    StatisticManager::trackRevenue("indirect", cents,
                                   fmt::format("{}_{}", product.types().front(), product.internalValues().front()));
}

} // namespace

void StorePurchaseController::init() {
    if (isInited() || isLoadingPages()) {
        return;
    }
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
        context().hidePreloader();
    }
    endStoreStep();
    BasePurchaseController::reset();
}

void StorePurchaseController::onPagesLoaded(Event& event) {
    event.stopImmediatePropagation();
    _storeStep.cancelCallbacks();
    resumeLoading();
    _inStoreStep = true;
    Scheduler::current().after(STORE_STEP_TIMEOUT, {storeStep(), [this] { onDetailsFailed("no answer"); }});
    beginStoreStep();
}

void StorePurchaseController::endStoreStep() {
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
    context().hidePreloader();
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
    context().showPreloader();
    if (!askStoreToBuy(product.url())) {
        Scheduler::current().post({this, &StorePurchaseController::cancelPurchase});
    }
}

void StorePurchaseController::cancelPurchase() {
    context().hidePreloader();
    announce(PurchaseControllerEvent::PURCHASE_CANCEL);
}

void StorePurchaseController::onPurchaseSucceeded(const std::string& productId, const std::string& transactionId) {
    logDebug("Successful purchase of '{}'", productId);
    _paidPurchases.push_back({productId, transactionId});
    deliverPaidPurchases();
}

void StorePurchaseController::deliverPaidPurchases() {
    for (const PaidPurchase& purchase : std::exchange(_paidPurchases, {})) {
        const auto known = _configByProductID_HASH.find(purchase.productId);
        if (known == _configByProductID_HASH.end()) {
            _paidPurchases.push_back(purchase);
        } else if (claimTransaction(purchase.transactionId)) {
            deliver(purchase, *Ref(known->second));
        }
    }
}

void StorePurchaseController::deliver(const PaidPurchase& purchase, const BankProductData& product) {
    context().hidePreloader();
    reportToServer(purchase.productId, purchase.transactionId, product);
    credit(context().god(), product);
    context().saveUser();
    announce(PurchaseControllerEvent::PURCHASE_SUCCESS);
    if (_lastPurchaseConfig) {
        reportRevenue(product);
    }
}

} // namespace vavar
