#pragma once

#include "mobile/extensions/IosStore.h"
#include "mobile/purchases/StorePurchaseController.h"

namespace vavar {

/// Purchases through the store of iOS. Its store step runs without the preloader, and a failed
/// purchase is told in the system's own dialog. A transaction is finished once it has been credited
/// and reported; until then the store delivers it again at the next store step.
class PurchaseControllerIOS final : public StorePurchaseController {
public:
    using StorePurchaseController::StorePurchaseController;

private:
    void askWhatIsOwed(Callback<const std::vector<std::string>&> onAnswer) override;
    void beginStoreStep() override;
    bool askStoreToBuy(const std::string& productId) override;
    [[nodiscard]] std::string_view storeName() const override { return "ios"; }
    void endWithStore(const std::string& productId, const std::string& transactionId) override;

    void onProductDetails(const Result<std::vector<IosStore::Product>>& products);
    void onSucceeded(const IosStore::Transaction& transaction);
    void onCancelled(const IosStore::Transaction& transaction);
    void onFailed(const IosStore::Transaction& transaction);
    void onRestored(const Result<void>& outcome);

    bool _listening = false;
};

} // namespace vavar
