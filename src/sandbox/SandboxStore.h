#pragma once

#include "mobile/extensions/AndroidBilling.h"
#include "mobile/extensions/IosStore.h"
#include "runtime/io/KeyValueStore.h"
#include "sandbox/Question.h"
#include "sandbox/StandIn.h"

namespace vavar {

struct SandboxPack;

/// Plays both stores over one catalogue, and charges nothing. As a real store does, it keeps every
/// paid transaction in its file until the game consumes (Android) or finishes (iOS) it: Android's
/// inventory lists it, and iOS delivers it again before the next details. Its rubbish is a list of
/// products that nobody asked for, and a success, an inventory or a list of pending transactions
/// that is delivered twice.
class SandboxStore final : public AndroidBilling, public IosStore, public StandIn {
public:
    SandboxStore(Journal& journal, const std::filesystem::path& file, Ask ask);

    /// Plays a purchase that was paid earlier and never consumed or finished. Either store has it.
    void owe(const std::string& productId);

    void startService(const std::string& publicKey, Callback<bool> onAnswer) override;
    void loadItemDetails(const Ids& productIds, Callback<const Result<std::vector<Item>>&> onAnswer) override;
    void loadInventory(Callback<const Result<std::vector<Purchase>>&> onAnswer) override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId, Callback<bool> onAnswer) override;

    [[nodiscard]] bool isStoreAvailable() const override { return true; }
    void loadProductDetails(const Ids& productIds, Callback<const Result<std::vector<Product>>&> onAnswer) override;
    void purchase(const std::string& productId, int quantity) override;
    void loadPendingTransactions(Callback<const Result<std::vector<Transaction>>&> onAnswer) override;
    void finishTransaction(const std::string& transactionId) override;

    /// Android's token of a transaction. Only its id is kept in the file.
    [[nodiscard]] static std::string tokenOf(const std::string& transactionId);

private:
    /// Which of the two stores a transaction was paid in; an owed one belongs to both.
    enum class Kind { android, ios };

    template <class Details>
    void serveDetails(const Ids& productIds, Callback<const Result<std::vector<Details>>&> onAnswer,
                      Details (*describe)(const SandboxPack&), Fault fault);

    /// Answers with the store's open transactions, each as `describe` gives it.
    template <class Record>
    void serveOpen(std::string call, Kind kind, Callback<const Result<std::vector<Record>>&> onAnswer,
                   std::function<Record(const std::string&)> describe);
    /// Tells the store's listeners when its sheet opens and closes.
    void confirm(Kind kind, const SandboxPack& pack, std::function<void(bool)> onAnswer);
    /// Takes the money: the transaction is on the disk before it is delivered. Gives its id.
    std::string pay(const std::string& productId, std::string_view kind);
    void deliver(Kind kind, const std::string& productId, const std::string& id, Fault fault = Fault::none);
    /// The ids of the transactions of that store that are neither consumed nor finished.
    [[nodiscard]] std::vector<std::string> openTransactions(Kind kind) const;
    [[nodiscard]] std::string productIdOf(const std::string& id) const;
    /// An Android product is owned while one of its transactions is open.
    [[nodiscard]] std::string ownedTransaction(const std::string& productId) const;
    void close(const std::string& id);

    KeyValueStore _state;
    Ask _ask;
};

} // namespace vavar
