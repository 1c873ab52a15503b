#pragma once

#include "runtime/base/EventDispatcher.h"

#include <vector>

namespace vavar {

class BankProductData;
class IBaseController;

class PurchaseControllerEvent final : public Event {
public:
    /// Sent when the server's pages are read, and again when the store has priced them.
    static constexpr std::string_view CONFIG_LOADED = "configLoaded";
    static constexpr std::string_view CONFIG_LOADED_ERROR = "configLoadedError";
    static constexpr std::string_view PURCHASE_PROCESS_START = "purchaseProcessStart";
    /// The player has been credited and saved.
    static constexpr std::string_view PURCHASE_SUCCESS = "purchaseSuccess";
    /// The player cancelled, or the store refused or failed.
    static constexpr std::string_view PURCHASE_CANCEL = "purchaseCancel";

    using Event::Event;
};

/// The game's one link to in-app purchases: it loads the bank's products, buys one and credits
/// the player. It dispatches `PurchaseControllerEvent`s.
class IPurchaseController : public EventDispatcher {
public:
    using Products = std::vector<Ref<BankProductData>>;

    /// Loads the products, behind the preloader.
    virtual void init() = 0;
    virtual void mobileInit(const std::string& country) = 0;
    /// Drops a load that is under way. Products that can be bought stay listed.
    virtual void reset() = 0;
    /// Asks the store, once the player is loaded, for the purchases that it still holds from an
    /// earlier run. If there are any, it loads what it takes to credit, report and finish them,
    /// without the preloader; otherwise it does nothing more.
    virtual void settleOwed() = 0;

    [[nodiscard]] virtual bool NEED_STARTER_PACK() const = 0;
    [[nodiscard]] virtual bool NEED_SALE_PACK() const = 0;
    [[nodiscard]] virtual bool isInited() const = 0;
    [[nodiscard]] virtual const std::string& country() const = 0;

    /// The bank's rows, in the order their pages arrived.
    [[nodiscard]] virtual const Products& coursesHASH() const = 0;
    /// Null if the server has no such pack.
    [[nodiscard]] virtual BankProductData* starterPackData() const = 0;
    [[nodiscard]] virtual BankProductData* offerPackData() const = 0;
    [[nodiscard]] virtual BankProductData* salePackData() const = 0;

    virtual void purchase(BankProductData* product) = 0;
    virtual void purchaseStarterPack() = 0;
    virtual void purchaseSalePack() = 0;
    virtual void purchaseOfferPack() = 0;

    [[nodiscard]] virtual IBaseController* baseController() const = 0;
    virtual void setBaseController(IBaseController* controller) = 0;
};

} // namespace vavar
