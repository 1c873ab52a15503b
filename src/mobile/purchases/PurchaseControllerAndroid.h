#pragma once

#include "mobile/extensions/AndroidBilling.h"
#include "mobile/purchases/StorePurchaseController.h"

namespace vavar {

/// Purchases through Android's billing. A bought pack stays owned until the player buys it again:
/// the store then refuses, and the controller consumes the old one and asks once more.
class PurchaseControllerAndroid final : public StorePurchaseController {
public:
    using StorePurchaseController::StorePurchaseController;

private:
    void beginStoreStep() override;
    bool askStoreToBuy(const std::string& productId) override;

    void onServiceAnswer(bool supported);
    void onItemDetails(const Result<std::vector<AndroidBilling::Item>>& items);
    void onPurchaseFailed(const AndroidBilling::PurchaseError& error);
    void onConsumed(const std::string& productId, bool consumed);

    bool _serviceReady = false;
    /// Keeps a store that goes on refusing from being asked for ever.
    bool _consumedForThisPurchase = false;
};

} // namespace vavar
