/*
 * Wires the close and buy actions and decides, by the price of the whole pack, whether a press on
 * buy leads to the caller's callback or to the bank.
 */
#include "gamePlatform/display/windows/boosters/BuyBoosterDialogBase.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/boosterPrices.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"

namespace vavar {

BuyBoosterDialogBase::BuyBoosterDialogBase(BoosterPrototype* booster, Callback<> onBuy)
    : LayoutDialog("layout^getBoosterWindow"), _booster(booster), _onBuy(std::move(onBuy)) {}

void BuyBoosterDialogBase::initLayoutContent() {
    bindCloseAction();
    layout()->addActionListener(UIActionTypes::BUY, {this, &BuyBoosterDialogBase::buy});
}

Ref<MoneyData> BuyBoosterDialogBase::cost() const {
    return packPrice(*_booster);
}

void BuyBoosterDialogBase::buy() {
    // This only compares, so _onBuy must do the charging. A player who can't pay is sent to the
    // bank for the currency of the booster's price, and this dialog is not closed.
    if (GameController::current()->buyController()->canAfford(*cost())) {
        close();
        _onBuy();
    } else {
        DialogManager::open(DialogBindings::BANK_DIALOG, false, _booster->price()->type());
    }
}

} // namespace vavar
