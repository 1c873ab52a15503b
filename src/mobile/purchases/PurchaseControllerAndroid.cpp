#include "mobile/purchases/PurchaseControllerAndroid.h"

#include "gamePlatform/ApplicationProperties.h"
#include "runtime/base/Log.h"

namespace vavar {

namespace {

constexpr double MICROS_IN_A_UNIT = 1'000'000;

AndroidBilling& billing() {
    return *AndroidBilling::installed();
}

} // namespace

void PurchaseControllerAndroid::beginStoreStep() {
    if (!AndroidBilling::installed()) {
        abandonStoreStep();
        return;
    }
    context().showPreloader();
    billing().purchaseSucceeded.add({this, &PurchaseControllerAndroid::onPurchaseSucceeded});
    billing().purchaseFailed.add({this, &PurchaseControllerAndroid::onPurchaseFailed});
    billing().startService(ApplicationProperties::getSkinProperty("android.purchase.iab"),
                           {storeStep(), [this](bool supported) { onServiceAnswer(supported); }});
}

void PurchaseControllerAndroid::onServiceAnswer(bool supported) {
    _serviceReady = supported;
    if (!supported) {
        logDebug("sorry, in app billing won't work on this phone!");
        abandonStoreStep();
        return;
    }
    logDebug("service now ready- you can now make purchases.");
    billing().loadItemDetails(PRODUCTS(), {storeStep(), [this](const auto& items) { onItemDetails(items); }});
    billing().loadInventory();
}

void PurchaseControllerAndroid::onItemDetails(const Result<std::vector<AndroidBilling::Item>>& items) {
    if (!items) {
        onDetailsFailed(items.error());
        return;
    }
    std::vector<StoreDetails> details;
    for (const AndroidBilling::Item& item : *items) {
        const double price = static_cast<double>(item.priceMicros) / MICROS_IN_A_UNIT;
        details.push_back({item.id, price, item.formattedPrice, item.currencyCode});
    }
    onDetails(details);
}

bool PurchaseControllerAndroid::askStoreToBuy(const std::string& productId) {
    _consumedForThisPurchase = false;
    if (_serviceReady) {
        billing().purchase(productId);
    }
    return _serviceReady;
}

void PurchaseControllerAndroid::onPurchaseFailed(const AndroidBilling::PurchaseError& error) {
    logDebug("Something went wrong with the purchase of {}: {}", error.productId, error.text);
    if (error.code != AndroidBilling::ITEM_ALREADY_OWNED || std::exchange(_consumedForThisPurchase, true)) {
        cancelPurchase();
        return;
    }
    billing().consume(error.productId,
                      {this, [this, productId = error.productId](bool consumed) { onConsumed(productId, consumed); }});
}

void PurchaseControllerAndroid::onConsumed(const std::string& productId, bool consumed) {
    if (!consumed) {
        cancelPurchase();
        return;
    }
    billing().loadInventory();
    billing().purchase(productId);
}

} // namespace vavar
