/*
 * Shows the number of moves and their price, and reports the player's decision through one
 * callback. Closing answers false; buying answers true, but only if the player can afford it.
 */
#include "gamePlatform/display/windows/level/BuyBubblesDialogBase.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

BuyBubblesDialogBase::BuyBubblesDialogBase(int moves, MoneyData* cost, Callback<bool> onAnswer, const GoalsData& data)
    : LayoutDialog("buyBallsWindow"), _cost(cost), _data(data), _moves(moves), _onAnswer(std::move(onAnswer)) {}

void BuyBubblesDialogBase::initLayoutContent() {
    // Closing has its own handler here because the caller must hear the refusal.
    layout()->addActionListener(UIActionTypes::CLOSE_ROOT, {this, [this] { answer(false); }});
    layout()->addActionListener(UIActionTypes::BUY, {this, &BuyBubblesDialogBase::onBuy});
    layout()->setLabelText("buy_label", fmt::format("{} {}", translate("buttons", "continue"), _cost->value()));
    setLabelTranslation("tfCount", "shortage_windows", "buy_bubbles", {_moves});
}

void BuyBubblesDialogBase::onBuy() {
    if (GameController::current()->buyController()->canAfford(*_cost)) {
        answer(true);
    } else {
        // No answer is given on this path: the dialog is not closed, and the player may still buy
        // or refuse after the bank.
        DialogManager::open(DialogBindings::BANK_DIALOG, false, _cost->type());
    }
}

void BuyBubblesDialogBase::answer(bool bought) {
    // The caller hears the answer before this dialog closes.
    _onAnswer(bought);
    close();
}

} // namespace vavar
