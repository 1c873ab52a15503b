#pragma once

#include "mobile/extensions/AndroidBilling.h"
#include "mobile/purchases/StorePurchaseController.h"

namespace vavar {

/// Purchases through Android's billing. A bought pack stays owned until it is consumed, which is
/// done once it has been credited and reported. What the player owns at the start or at the store
/// step is credited if it has not been. A pack that is still owned when the player buys it again makes the store
/// refuse: the controller credits it if it has not been, or else consumes it and asks once more.
class PurchaseControllerAndroid final : public StorePurchaseController {
public:
    using StorePurchaseController::StorePurchaseController;

private:
    void askWhatIsOwed(Callback<const std::vector<std::string>&> onAnswer) override;
    void beginStoreStep() override;
    bool askStoreToBuy(const std::string& productId) override;
    [[nodiscard]] std::string_view storeName() const override { return "android"; }
    void endWithStore(const std::string& productId, const std::string& transactionId) override;

    void onServiceAnswer(bool supported);
    void onItemDetails(const Result<std::vector<AndroidBilling::Item>>& items);
    void onInventory(const Result<std::vector<AndroidBilling::Purchase>>& owned);
    void onPurchaseFailed(const AndroidBilling::PurchaseError& error);
    void onOwnedAgain(const std::string& productId, const Result<std::vector<AndroidBilling::Purchase>>& owned);
    void onConsumed(const std::string& productId, const std::string& token, bool consumed);

    bool _serviceReady = false;
    /// Keeps a store that goes on refusing from being asked for ever.
    bool _consumedForThisPurchase = false;
};

} // namespace vavar
