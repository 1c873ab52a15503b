/*
 * Loads the products, shows the sale pack with its two prices, and buys it. The layout stays
 * hidden until showOffer() has filled it; after that, buy() switches the button off and a
 * cancelled purchase switches it on again. The purchase controller also serves others, so it is
 * reset on entry and again in destruct().
 */
#include "gamePlatform/display/windows/bank/OfferDialog.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/IMapScreen.h"
#include "gamePlatform/data/money/BankProductData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/managers/ComponentRegistry.h"

namespace vavar {

void OfferDialog::initLayoutContent() {
    bindCloseAction();
    layout()->addActionListener("buy", {this, &OfferDialog::buy});
    layout()->view()->setVisible(false);

    // Before listening, or the end of somebody else's load would pass for the failure of this one.
    _purchases = system()->purchaseController();
    _purchases->reset();

    using Type = PurchaseControllerEvent;
    _purchases->addEventListener(Type::CONFIG_LOADED, {this, &OfferDialog::showOffer});
    _purchases->addEventListener(Type::CONFIG_LOADED_ERROR, {this, &Dialog::close});
    _purchases->addEventListener(Type::PURCHASE_SUCCESS, {this, &OfferDialog::onPurchaseSuccess});
    _purchases->addEventListener(Type::PURCHASE_CANCEL, {this, [this] { enableBuying(true); }});
    Application::components()->showPreloader();
    // Comes after the listeners, so that a load which ends at once is still heard.
    _purchases->init();
}

void OfferDialog::showOffer() {
    const BankProductData* pack = _purchases->salePackData();
    if (!pack) {
        close();
        return;
    }
    const UserData& player = *system()->player();
    const double price =
        pack->getPriceByCurrency(player.currency(), player.currencyObject()["usd_exchange"].numberOr(1));
    layout()->setPlainLabelText("tfCash", std::to_string(pack->internalValues().front()));
    // The old price is worked back from the present one: 3.00 at a discount of 0.25 shows 4.00.
    // The discount is a fraction and must be below 1.
    layout()->setPlainLabelText("tfOldPrice", fmt::format("{:.2f}", price / (1 - pack->discount())));
    layout()->setPlainLabelText("tfNewPrice", fmt::format("{:.2f} {}!", price, player.currency()));
    layout()->view()->setVisible(true);
}

void OfferDialog::buy() {
    enableBuying(false);
    _purchases->purchaseSalePack();
}

void OfferDialog::onPurchaseSuccess() {
    // The dialog may be gone after this, so the lines below use none of its fields; system() is
    // static.
    close();
    system()->player()->setHasSalePack(false);
    if (auto* overlay = as<IMapOverlay>(Application::components()->take(ComponentRegistry::MAP_INTERFACE))) {
        overlay->refreshSale();
    }
    GameController::current()->userController()->saveUser();
}

void OfferDialog::destruct() {
    // Unsubscribing comes first, so nothing that reset() may dispatch reaches a dialog being taken
    // down.
    _purchases->removeEventListenersOf(this);
    _purchases->reset();
    if (ComponentManager* screens = Application::components()) {
        screens->hidePreloader();
    }
    LayoutDialog::destruct();
}

} // namespace vavar
