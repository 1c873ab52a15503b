/*
 * Shows a booster pack with its bonus and price, and makes the purchase itself through the buy
 * controller. The mode picks both the bonus and the price. buy() records the outcome in _bought,
 * and close() hands it to the caller, so closing without buying reports false. Showing the dialog
 * and buying from it are each tracked for analytics.
 */
#include "gamePlatform/display/windows/boosters/BoosterProposeDialog.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/boosterPrices.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/boosters/BoosterProposeMode.h"
#include "gamePlatform/utils/translate.h"

#include <utility>

namespace vavar {

BoosterProposeDialog::BoosterProposeDialog(UserLevelData* level, BoosterPrototype* booster, std::string mode,
                                           Answer onClose)
    : LayoutDialog("freeBoosterWindow"),
      _level(level),
      _booster(booster),
      _mode(std::move(mode)),
      _onClose(std::move(onClose)) {}

void BoosterProposeDialog::close() {
    // The callback may drop the last outside reference to the dialog, so this one keeps it alive
    // until the base has closed.
    const Ref self(this);
    // _onClose is emptied before it is called, so a second close(), even one made from inside the
    // callback, doesn't give the answer again.
    std::exchange(_onClose, {})(_booster, _mode, _bought);
    LayoutDialog::close();
}

void BoosterProposeDialog::initLayoutContent() {
    bindCloseAction();
    layout()->addActionListener(UIActionTypes::BUY, {this, &BoosterProposeDialog::buy});

    // The bubbles offer shows extra moves. Other modes show the extra boosters: a pack of 3
    // extended to 4 gives 1.
    const int bonus = _mode == BoosterProposeMode::BUBBLES ? ConfigBubbles::bubbleBuyAmount.intValue()
                                                           : _booster->extendedPackSize() - _booster->packSize();
    layout()->setLabelText("tfBuy", fmt::format("{} {}", translate("buttons", "buy"), cost().value()));
    layout()->setLabelText("tfInfo", "");
    layout()->setLabelText("tfLeftCounter", std::to_string(_booster->packSize()));
    layout()->setLabelText("tfRightCounter", std::to_string(bonus));
}

void BoosterProposeDialog::addLayoutToContainer() {
    LayoutDialog::addLayoutToContainer();
    track(cost().value(), "Impressions");
}

void BoosterProposeDialog::buy() {
    // Must be set before close(), which reports it. After a failed purchase the dialog is not
    // closed, so the player can try again after the bank.
    _bought = GameController::current()->buyController()->buyBoosterPropose(*_booster, _mode);
    if (_bought) {
        track(NO_VALUE, "Clicks");
        close();
    } else {
        DialogManager::open(DialogBindings::BANK_DIALOG, false, _booster->price()->type());
    }
}

void BoosterProposeDialog::track(double value, const std::string& what) const {
    system()->socialController()->trackEvent(BoosterProposeMode::getStatisticId(_booster->ident(), _mode),
                                             _level->proto()->number(), value, "Monitoring", "BoosterSale", what);
}

const MoneyData& BoosterProposeDialog::cost() const {
    const MoneyData* price = offerPrice(*_booster, _mode);
    // initLayoutContent asks for the cost, so a mode without a price already fails while the
    // dialog is being filled.
    if (!price) {
        throw Error("Unknown mode");
    }
    return *price;
}

} // namespace vavar
