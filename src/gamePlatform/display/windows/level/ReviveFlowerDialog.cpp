/*
 * Offers to continue for a price and ends in one of two callbacks: onRevive after a successful
 * money check, onExit when the player closes the dialog or the time runs out. Each callback runs
 * before the dialog closes. The remaining seconds are the only state that changes, and only
 * onSecond changes them.
 */
#include "gamePlatform/display/windows/level/ReviveFlowerDialog.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/GameController.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

ReviveFlowerDialog::ReviveFlowerDialog(std::string obstacle, MoneyData* cost, Callback<> onRevive, Callback<> onExit)
    : LayoutDialog("reviveWindow"),
      _obstacle(std::move(obstacle)),
      _cost(cost),
      _onRevive(std::move(onRevive)),
      _onExit(std::move(onExit)),
      _secondsLeft(ConfigBubbles::gameOverDialogTimer.intValue()) {}

void ReviveFlowerDialog::initLayoutContent() {
    layout()->addActionListener(UIActionTypes::BUY, {this, &ReviveFlowerDialog::onBuy});
    layout()->addActionListener(UIActionTypes::CLOSE_ROOT, {this, &ReviveFlowerDialog::leave});

    // Hides every obstacle picture first, so that just the one named by _obstacle is left showing.
    layout()->setChildVisible(NamePattern("^obstacle_"), false);
    layout()->setChildVisible("obstacle_" + _obstacle, true);
    layout()->setLabelText("buy_label", fmt::format("{} {}", translate("buttons", "continue"), _cost->value()));
    layout()->setLabelText("btbContinue", std::to_string(_cost->value()));

    // Without a configured time the offer simply stands.
    layout()->setChildVisible("stopwatch", _secondsLeft > 0);
    if (_secondsLeft > 0) {
        showTime();
        Scheduler::current().frames().repeat(1, {this, &ReviveFlowerDialog::onSecond});
    }
}

void ReviveFlowerDialog::onSecond() {
    // A tick under another dialog is dropped, not made up for later.
    if (!isActive()) {
        return;
    }
    // From 5 the display runs 00:05 to 00:01, and the fifth tick leaves without showing 00:00.
    if (--_secondsLeft > 0) {
        showTime();
    } else {
        leave();
    }
}

void ReviveFlowerDialog::showTime() {
    // 75 seconds read as 01:15.
    layout()->setLabelText("tfStopwatch", fmt::format("{:02}:{:02}", _secondsLeft / 60, _secondsLeft % 60));
}

void ReviveFlowerDialog::onBuy() {
    // If the check fails, the dialog stays open and the countdown goes on.
    if (GameController::current()->checkMoney(*_cost)) {
        _onRevive();
        close();
    }
}

void ReviveFlowerDialog::leave() {
    _onExit();
    close();
}

} // namespace vavar
