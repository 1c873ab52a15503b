/*
 * Counts down to the opening of a locked gate and closes once the gate is open, whether by time,
 * by purchase or by a status found from elsewhere. The tick reschedules itself for the moment the
 * shown second changes. Both the tick and the purchase go through `closeIfOpen` first, so they
 * judge the gate in the same way. The opening is kept as a moment of server time, and what is left
 * is worked out afresh from it on each tick.
 */
#include "gamePlatform/display/windows/unlock/GateDialog.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/mailbox/Gift.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/parts/askFriends.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

namespace {

constexpr Milliseconds SECOND = 1000;
/// The third helper opens the gate, so there is never one to show.
constexpr std::size_t HELPER_PLACES = 2;

} // namespace

// The integer division drops the part of a second: 61,900 ms left become 61,000.
GateDialog::GateDialog(UserLevelData* level, Milliseconds timeLeft, int price)
    : LayoutDialog("layout^unlockLevelsWindow"),
      _level(level),
      _opensAt(currentServerTime() + timeLeft / SECOND * SECOND),
      _price(price) {}

void GateDialog::initLayoutContent() {
    bindCloseAction();
    layout()->addActionListener(UIActionTypes::BUY, {this, &GateDialog::buy});
    layout()->addActionListener(UIActionTypes::SOCIAL_ASK_FRIENDS, {this, [] { askFriendsFor(Gift::UNLOCK_HELP); }});
    setLabelTranslation("buyButtonTf", "lock_window", "buy_button_text", {_price});
    showHelpers();
    // Comes last, since it closes the dialog at once if the gate has opened in the meantime.
    tick();
}

void GateDialog::showHelpers() {
    const Idents& helpers = system()->player()->unlockHelpers();
    for (std::size_t place = 1; place <= HELPER_PLACES; ++place) {
        layout()->setChildVisible(fmt::format("friendCheck{}", place), helpers.size() >= place);
    }
    std::size_t shown = 0;
    for (const std::string& id : helpers) {
        // A helper whose data is not found uses up no place, so the avatars stay without gaps,
        // while the checks above count all the ids.
        if (const UserData* helper = system()->worldData()->getUserById(id); helper && shown < HELPER_PLACES) {
            showAvatar(helper->icon(), layout()->child(fmt::format("avatarPlace{}", ++shown)));
        }
    }
}

void GateDialog::showAvatar(const std::string& address, UIComponent* place) {
    if (!place) {
        return;
    }
    const auto loader = make<AvatarLoader>();
    // The callback takes a plain pointer, as a counted one would make the loader hold itself
    // through its own listener. `_avatars` is what keeps the loader alive.
    const auto onLoaded = [place, avatar = loader.get()] {
        const Size room = place->size();
        // The avatar leaves its parent first, so that emptying the place cannot take it along.
        avatar->removeFromParent();
        place->removeChildren(true);
        avatar->setSize(room.width, room.height);
        place->addChild(avatar);
    };
    // The listener goes on before the source is set, so a picture that is ready at once is not
    // missed.
    loader->addEventListener(Event::COMPLETE, {place, onLoaded});
    loader->setSource(address);
    _avatars.emplace_back(loader);
}

void GateDialog::tick() {
    if (closeIfOpen()) {
        return;
    }
    const Milliseconds left = _opensAt - currentServerTime();
    // Rounded up, so the display does not reach zero early: 1,500 ms left show as 2 seconds, and
    // the next tick comes after 1,500 - 1,000 = 500 ms.
    const Milliseconds seconds = (left + SECOND - 1) / SECOND;
    layout()->setLabelText("hoursTf", fmt::format("{:02}", seconds / 3600));
    layout()->setLabelText("minutesTf", fmt::format("{:02}", seconds / 60 % 60));
    layout()->setLabelText("secondsTf", fmt::format("{:02}", seconds % 60));

    const Milliseconds untilNextSecond = left - (seconds - 1) * SECOND;
    Scheduler::current().frames().delay(static_cast<Seconds>(untilNextSecond) / SECOND, {this, &GateDialog::tick});
}

bool GateDialog::closeIfOpen() {
    // A gate still marked as locked counts as opened by time once its moment has come. A status
    // that is neither locked nor open closes the dialog without unlocking anything.
    UserLevelGateStatus status = _level->gateStatus();
    if (status == UserLevelGateStatus::LOCKED) {
        if (currentServerTime() < _opensAt) {
            return false;
        }
        status = UserLevelGateStatus::OPENED_BY_TIME;
    }
    if (isOpen(status)) {
        GameController::current()->levelGatesController()->unlockCurrentGate(_level, status);
    }
    close();
    return true;
}

void GateDialog::buy() {
    // The gate may have opened since the last tick, and then nothing must be charged.
    if (closeIfOpen()) {
        return;
    }
    GameController& game = *GameController::current();
    const MoneyData price(MoneyData::TYPE_CASH, _price);
    if (game.buyController()->buyUnlock(price)) {
        game.levelGatesController()->unlockCurrentGate(_level, UserLevelGateStatus::OPENED_BY_BUY);
        close();
    } else {
        DialogManager::open(DialogBindings::BANK_DIALOG, false, price.type());
    }
}

} // namespace vavar
