#pragma once

#include "mobile/extensions/AndroidBilling.h"
#include "mobile/extensions/IosStore.h"
#include "runtime/io/KeyValueStore.h"
#include "sandbox/Question.h"
#include "sandbox/StandIn.h"

namespace vavar {

struct SandboxPack;

/// Plays both stores over one catalogue, and charges nothing. Its rubbish is a list of products
/// that nobody asked for, and a success that is delivered twice.
class SandboxStore final : public AndroidBilling, public IosStore, public StandIn {
public:
    SandboxStore(Journal& journal, const std::filesystem::path& file, Ask ask);

    /// Plays a purchase that was paid earlier: it is delivered just before the next details.
    void owe(std::string productId) { _owed.push_back(std::move(productId)); }

    void startService(const std::string& publicKey, Callback<bool> onAnswer) override;
    void loadItemDetails(const Ids& productIds, Callback<const Result<std::vector<Item>>&> onAnswer) override;
    void loadInventory() override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId, Callback<bool> onAnswer) override;

    [[nodiscard]] bool isStoreAvailable() const override { return true; }
    void loadProductDetails(const Ids& productIds, Callback<const Result<std::vector<Product>>&> onAnswer) override;
    void purchase(const std::string& productId, int quantity) override;

private:
    template <class Details>
    void serveDetails(const Ids& productIds, Callback<const Result<std::vector<Details>>&> onAnswer,
                      Details (*describe)(const SandboxPack&));

    void confirm(const SandboxPack& pack, std::function<void(bool)> onAnswer);
    void deliver(const std::string& productId, Fault fault = Fault::none);
    [[nodiscard]] bool isOwned(const std::string& productId) const { return _state.get(productId).toBool(); }
    void setOwned(const std::string& productId, bool owned);

    KeyValueStore _state;
    Ask _ask;
    Ids _owed;
};

} // namespace vavar
