#pragma once

#include "mobile/purchases/BasePurchaseController.h"

namespace vavar {

/// What the controllers of the two stores share. After the server's pages comes the store step,
/// which gives each product the store's id and price. A purchase that the store confirms is
/// reported, credited exactly once, and saved.
class StorePurchaseController : public BasePurchaseController {
public:
    static constexpr Milliseconds STORE_STEP_TIMEOUT = 30'000;

    using BasePurchaseController::BasePurchaseController;

    /// Does nothing while the products are ready or loading.
    void init() override;
    void mobileInit(const std::string&) override {}
    void reset() override;

    void purchase(BankProductData* product) override;
    void purchaseStarterPack() override;

protected:
    /// A product as the store describes it.
    struct StoreDetails {
        std::string productId;
        double price = 0;
        std::string localizedPrice;
        std::string currency;
    };

    /// Ends in `onDetails` or `abandonStoreStep`. Its callbacks belong to `storeStep()`.
    virtual void beginStoreStep() = 0;
    /// Ends in `onPurchaseSucceeded` or `cancelPurchase`. False if there is no store to ask.
    [[nodiscard]] virtual bool askStoreToBuy(const std::string& productId) = 0;

    [[nodiscard]] Owner* storeStep() { return &_storeStep; }
    void onDetails(const std::vector<StoreDetails>& products);
    void onDetailsFailed(std::string_view error);
    void abandonStoreStep();

    void onPurchaseSucceeded(const std::string& productId, const std::string& transactionId);
    void cancelPurchase();

private:
    struct PaidPurchase {
        std::string productId;
        std::string transactionId;
    };

    void onPagesLoaded(Event& event);
    void endStoreStep();
    void buy(const BankProductData& product);
    void deliverPaidPurchases();
    void deliver(const PaidPurchase& purchase, const BankProductData& product);

    Owner _storeStep;
    bool _inStoreStep = false;
    std::map<std::string, Ref<BankProductData>> _configByProductID_HASH;
    Ref<BankProductData> _lastPurchaseConfig;
    /// They wait here until the details of their products are known.
    std::vector<PaidPurchase> _paidPurchases;
};

} // namespace vavar
