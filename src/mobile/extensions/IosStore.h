#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Signal.h"
#include "runtime/io/Service.h"

namespace vavar {

/// The store of iOS. A port implements it and installs one; on a device without it `installed()`
/// is null. Every answer comes in a later turn of the loop.
class IosStore : public Service<IosStore> {
public:
    struct Product {
        std::string id;
        double price = 0;
        std::string localizedPrice;
        /// Such as "de_DE@currency=EUR".
        std::string localeIdentifier;
    };

    struct Transaction {
        std::string productId;
        std::string id;
        std::string originalId;
    };

    virtual ~IosStore() = default;

    /// False where payments are barred.
    [[nodiscard]] virtual bool isStoreAvailable() const = 0;
    /// Answers with those of the products that are valid.
    virtual void loadProductDetails(const std::vector<std::string>& productIds,
                                    Callback<const Result<std::vector<Product>>&> onAnswer) = 0;
    virtual void purchase(const std::string& productId, int quantity) = 0;
    /// Answers with the paid transactions that have not been finished.
    virtual void loadPendingTransactions(Callback<const Result<std::vector<Transaction>>&> onAnswer) = 0;
    /// Until a paid transaction is finished, the store keeps it, and delivers it again, unasked,
    /// when the game next asks for product details.
    virtual void finishTransaction(const std::string& transactionId) = 0;

    /// It may also come unasked, for an earlier purchase.
    Signal<const Transaction&> purchaseSucceeded;
    Signal<const Transaction&> purchaseCancelled;
    Signal<const Transaction&> purchaseFailed;
    Signal<const Result<void>&> transactionsRestored;
    /// The store's own sheet, where the player confirms a purchase of that product, has opened, and
    /// later has closed: the answer follows. The player may take as long there as they like.
    Signal<const std::string&> sheetOpened;
    Signal<const std::string&> sheetClosed;
};

} // namespace vavar
