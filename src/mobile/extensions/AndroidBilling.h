#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Signal.h"
#include "runtime/io/Service.h"

namespace vavar {

/// Android's in-app billing. A port implements it and installs one; on a device without it
/// `installed()` is null. Every answer comes in a later turn of the loop.
class AndroidBilling : public Service<AndroidBilling> {
public:
    static constexpr int USER_CANCELLED = 1;
    static constexpr int ITEM_UNAVAILABLE = 4;
    static constexpr int GENERAL_ERROR = 6;
    static constexpr int ITEM_ALREADY_OWNED = 7;

    struct Item {
        std::string id;
        std::string formattedPrice;
        std::int64_t priceMicros = 0;
        std::string currencyCode;
    };

    struct PurchaseError {
        int code = GENERAL_ERROR;
        std::string productId;
        std::string text;
    };

    /// A purchase that the player owns: bought, and not consumed yet.
    struct Purchase {
        std::string productId;
        std::string token;
    };

    using Ids = std::vector<std::string>;

    virtual ~AndroidBilling() = default;

    /// Answers whether billing works on this phone.
    virtual void startService(const std::string& publicKey, Callback<bool> onAnswer) = 0;
    virtual void loadItemDetails(const Ids& productIds, Callback<const Result<std::vector<Item>>&> onAnswer) = 0;
    /// Answers with what the player owns. An owned purchase outlasts the game, so this is where
    /// a purchase that was paid for in an earlier run is found.
    virtual void loadInventory(Callback<const Result<std::vector<Purchase>>&> onAnswer) = 0;
    /// A bought item stays owned, and cannot be bought again, until it is consumed.
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId, Callback<bool> onAnswer) = 0;

    /// The product and the purchase token. It may also come unasked, for an earlier purchase.
    Signal<const std::string&, const std::string&> purchaseSucceeded;
    Signal<const PurchaseError&> purchaseFailed;
    /// The store's own sheet, where the player confirms a purchase of that product, has opened, and
    /// later has closed: the answer follows. The player may take as long there as they like.
    Signal<const std::string&> sheetOpened;
    Signal<const std::string&> sheetClosed;
};

} // namespace vavar
