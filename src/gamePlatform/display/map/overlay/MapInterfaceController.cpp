/*
 * Connects the map interface to the player's data: requests from the component go to the functions
 * in HANDLERS, and update() pushes lives, gifts and countdowns back into the view. update() runs
 * once at the start, on each change of the player, and again every 30 frames, because the
 * countdowns move on without any change event.
 */
#include "gamePlatform/display/map/overlay/MapInterfaceController.h"

#include "common/utils/stopwatchText.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/gui/options/OptionsController.h"
#include "gamePlatform/display/map/overlay/MapInterfaceComponent.h"
#include "gamePlatform/display/map/overlay/MapInterfaceEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Scheduler.h"

namespace vavar {
namespace {

UserData& player() {
    return *SystemController::current()->player();
}

void trackBank() {
    SystemController::current()->trackEvent("map", NO_VALUE, "Interface", "Diary", "bank");
}

// The skin of the game decides between its own dialog and a direct request to the friends
// controller; the event is tracked either way, before it is known whether an invitation went out.
void invite() {
    if (ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
        DialogManager::open(DialogBindings::INVITE_FRIENDS_DIALOG, true);
    } else {
        GameController::current()->friendsController()->sendInvites("");
    }
    SystemController::current()->trackEvent("Invite", NO_VALUE, "Interface", "Diary");
}

void toggleSound() {
    player().settings()->setSoundsMuted(!player().settings()->soundsMuted());
}

void toggleMusic() {
    player().settings()->setMusicMuted(!player().settings()->musicMuted());
}

/// The lives dialog and the bank are opened by whoever serves every "open:" action.
constexpr std::pair<std::string_view, void (*)()> HANDLERS[] = {
    {MapInterfaceEvent::ADD_MONEY, trackBank},
    {MapInterfaceEvent::INVITE, invite},
    {MapInterfaceEvent::TOGGLE_FULLSCREEN, OptionsController::switchFullScreen},
    {MapInterfaceEvent::TOGGLE_SOUND, toggleSound},
    {MapInterfaceEvent::TOGGLE_MUSIC, toggleMusic},
};

// With lives at or above the maximum there is nothing to wait for, so a text replaces the
// countdown.
std::string nextLifeText() {
    if (player().lives() >= player().maximumLives()) {
        return translate("general", "lives_at_max");
    }
    const Milliseconds wait = GameController::current()->userController()->timeForNextLife();
    // The wait is in milliseconds and the division drops the rest: 59900 shows as 59 seconds.
    return MapInterfaceController::lifeCountdown(static_cast<int>(wait / 1000));
}

} // namespace

std::string MapInterfaceController::lifeCountdown(int seconds) {
    return stopwatchText(seconds, TIMER_SEPARATOR);
}

void MapInterfaceController::construct() {
    // The table's keys are event types, so a new request needs only a new row there.
    for (const auto& [request, handler] : HANDLERS) {
        component()->addEventListener(request, {this, handler});
    }
    player().addEventListener(Event::CHANGE, {this, &MapInterfaceController::update});
    update();
}

void MapInterfaceController::destruct() {
    cancelCallbacks();
}

void MapInterfaceController::update() {
    auto& view = *as<MapInterfaceComponent>(component());
    view.setMailCounter(player().gifts()->numChildren());
    // While unlimited lives last, infinity stands for the count and the timer shows how long they
    // remain. At zero the next update returns to the real count and the wait for the next life.
    if (const Seconds unlimited = player().godModeSeconds(); unlimited > 0) {
        view.setLife(std::numeric_limits<double>::infinity(), lifeCountdown(toInt32(unlimited)), false);
    } else {
        view.setLife(player().lives(), nextLifeText(), false);
    }
    // Booked at the end of every update, including those caused by a change, so that the
    // countdowns keep running.
    _tweenDelay = Scheduler::current().frames().afterFrames(MapInterfaceComponent::REFRESH_FRAMES,
                                                            {this, &MapInterfaceController::update});
}

} // namespace vavar
