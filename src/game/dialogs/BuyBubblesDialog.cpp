#include "game/dialogs/BuyBubblesDialog.h"

#include "gamePlatform/display/windows/level/offeredBooster.h"

namespace vavar::game {

void BuyBubblesDialog::initLayoutContent() {
    BuyBubblesDialogBase::initLayoutContent();
    showGoals();
    showOfferedBooster(*layout(), _data.booster, "C,M");
    layout()->setChildVisible("getMoves", _data.booster.has_value());
    layout()->setChildVisible("getMovesSingle", !_data.booster);
}

void BuyBubblesDialog::showGoals() {
    UIComponent* holder = layout()->child("goalsHolder");
    if (holder && _data.goals) {
        holder->addChild(_data.goals);
    }
}

void BuyBubblesDialog::close() {
    // The module keeps them for the next offer, so they must not go with the layout.
    if (_data.goals && constructed()) {
        _data.goals->removeFromParent();
    }
    BuyBubblesDialogBase::close();
}

} // namespace vavar::game
