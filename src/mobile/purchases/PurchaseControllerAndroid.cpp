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

void PurchaseControllerAndroid::askWhatIsOwed(Callback<const std::vector<std::string>&> onAnswer) {
    if (!AndroidBilling::installed()) {
        return;
    }
    const auto onOwned = [onAnswer](const Result<std::vector<AndroidBilling::Purchase>>& owned) {
        std::vector<std::string> productIds;
        if (owned) {
            for (const AndroidBilling::Purchase& purchase : *owned) {
                productIds.push_back(purchase.productId);
            }
        }
        onAnswer(productIds);
    };
    billing().startService(ApplicationProperties::getSkinProperty("android.purchase.iab"),
                           {this, [this, onOwned](bool supported) {
                                if (supported) {
                                    billing().loadInventory({this, onOwned});
                                }
                            }});
}

void PurchaseControllerAndroid::beginStoreStep() {
    if (!AndroidBilling::installed()) {
        abandonStoreStep();
        return;
    }
    showLoadPreloader();
    billing().purchaseSucceeded.add({this, &PurchaseControllerAndroid::onPurchaseSucceeded});
    billing().purchaseFailed.add({this, &PurchaseControllerAndroid::onPurchaseFailed});
    billing().sheetOpened.add({this, &PurchaseControllerAndroid::onSheetOpened});
    billing().sheetClosed.add({this, &PurchaseControllerAndroid::onSheetClosed});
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
    // Its answer may come after the details, when the store step has ended.
    billing().loadInventory({this, &PurchaseControllerAndroid::onInventory});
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

void PurchaseControllerAndroid::onInventory(const Result<std::vector<AndroidBilling::Purchase>>& owned) {
    if (!owned) {
        logDebug("ERR loading the inventory:{}", owned.error());
        return;
    }
    // A purchase that is still owned was paid for, and is credited unless it has been.
    for (const AndroidBilling::Purchase& purchase : *owned) {
        onPurchaseSucceeded(purchase.productId, purchase.token);
    }
    onStoreListed();
}

bool PurchaseControllerAndroid::askStoreToBuy(const std::string& productId) {
    _consumedForThisPurchase = false;
    if (_serviceReady) {
        billing().purchase(productId);
    }
    return _serviceReady;
}

void PurchaseControllerAndroid::endWithStore(const std::string& productId, const std::string& token) {
    billing().consume(productId, {this, [this, productId, token](bool consumed) {
                                      if (consumed) {
                                          onStoreEnded(token);
                                      } else {
                                          logDebug("The purchase of {} stays owned", productId);
                                      }
                                  }});
}

void PurchaseControllerAndroid::onPurchaseFailed(const AndroidBilling::PurchaseError& error) {
    logDebug("Something went wrong with the purchase of {}: {}", error.productId, error.text);
    if (!isBuying(error.productId) || error.code != AndroidBilling::ITEM_ALREADY_OWNED ||
        std::exchange(_consumedForThisPurchase, true)) {
        onPurchaseEnded(error.productId);
        return;
    }
    billing().loadInventory({purchaseUnderWay(), [this, productId = error.productId](const auto& owned) {
                                 onOwnedAgain(productId, owned);
                             }});
}

void PurchaseControllerAndroid::onOwnedAgain(const std::string& productId,
                                             const Result<std::vector<AndroidBilling::Purchase>>& owned) {
    if (!owned) {
        onPurchaseEnded(productId);
        return;
    }
    const auto found = std::ranges::find(*owned, productId, &AndroidBilling::Purchase::productId);
    if (found == owned->end()) {
        billing().purchase(productId);
        return;
    }
    // Without its details neither the owned pack nor the one bought after it could be credited in
    // this run: the pack stays owned for a store step that knows them.
    if (!canCredit(productId)) {
        onPurchaseEnded(productId);
        return;
    }
    const bool wasCredited = isCredited(found->token);
    if (!wasCredited) {
        // The store refused what the player asked for now. The pack that is owned is credited as
        // this purchase if it is this device's own, if the player has no account, or if the
        // account's lists say that nobody has credited it; otherwise it stays owned for them.
        endAsk(productId);
        onPurchaseSucceeded(productId, found->token);
        if (!isCredited(found->token) && isBuying(productId)) {
            // It waits for the account's lists, and is credited once they come: the player hears
            // why nothing can be bought meanwhile.
            cancelPurchase();
            if (waitsForAccountLists(found->token)) {
                tellPurchaseWaits();
            }
        }
        return;
    }
    // Reported again, as it was credited before.
    onPurchaseSucceeded(productId, found->token);
    // Consumed, the pack is gone from the store for good, so its credit must be on disk first.
    // Until a write holds, it stays owned and nothing is bought.
    if (!creditsAreOnDisk()) {
        onPurchaseEnded(productId);
        return;
    }
    noteEndAsked(found->token);
    billing().consume(productId, {purchaseUnderWay(), [this, productId, token = found->token](bool consumed) {
                                      onConsumed(productId, token, consumed);
                                  }});
}

void PurchaseControllerAndroid::onConsumed(const std::string& productId, const std::string& token, bool consumed) {
    if (!consumed) {
        onPurchaseEnded(productId);
        return;
    }
    onStoreEnded(token);
    billing().loadInventory({this, [](const auto&) {}});
    billing().purchase(productId);
}

} // namespace vavar
