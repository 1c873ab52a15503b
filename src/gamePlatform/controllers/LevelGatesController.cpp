/*
 * Acts on a gate's status when a level is about to begin, when the map is shown, and when the game
 * controller greets the map. A gate that may open is unlocked; a locked one gets its dialog,
 * except on showing the map, which only unlocks. The state lives in the player's `levelLockTimes`,
 * by level number: the moment the wait began, or 0 once opened. Changes to it are followed by a
 * save.
 */
#include "gamePlatform/controllers/LevelGatesController.h"

#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/IMapScreen.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/utils/translate.h"

#include <algorithm>

namespace vavar {

LevelGatesController::LevelGatesController(SystemController& system) : PlatformController(system) {
    Application& root = *Application::current();
    root.addEventListener(MapComponentEvent::TRIGGER_LEVEL_BEGIN, {this, &LevelGatesController::onLevelBegin});
    root.addEventListener(MapComponentEvent::SHOW, {this, &LevelGatesController::onMapShow});
}

void LevelGatesController::onLevelBegin(MapComponentEvent& event) {
    processLevelLock(event.level);
}

void LevelGatesController::onMapShow() {
    UserLevelData* frontier = player().levels()->last();
    if (const UserLevelGateStatus status = frontier->gateStatus(); isOpen(status)) {
        unlockCurrentGate(frontier, status);
    }
}

bool LevelGatesController::processLevelLock(UserLevelData* level) {
    // Read once, before unlocking changes the data behind it; the result speaks of the gate as it
    // was found.
    const UserLevelGateStatus status = level->gateStatus();
    if (isOpen(status)) {
        unlockCurrentGate(level, status);
    } else if (status == UserLevelGateStatus::LOCKED) {
        showLock(level);
    }
    return status == UserLevelGateStatus::LOCKED;
}

void LevelGatesController::showLock(UserLevelData* level) {
    const int number = level->proto()->number();
    const Milliseconds now = server().serverTime();
    const auto [wait, begins] = player().levelLockTimes().try_emplace(number, now);
    // A wait that seems to begin after now began before the clock was set back: it begins now, so
    // that it lasts no longer than its own length.
    if (begins || wait->second > now) {
        wait->second = now;
        game().userController()->saveUser();
    }
    const GateSettings& gates = *world().gatesSettings();
    // A wait begun at 1,000,000 with a duration of 600,000 has 400,000 ms left when the server's
    // time is 1,200,000.
    const Milliseconds left = wait->second + gates.getDurationByLevel(number) - now;
    DialogManager::open(DialogBindings::LOCK_DIALOG, true, level, left, gates.getPriceByLevel(number));
}

void LevelGatesController::unlockCurrentGate(UserLevelData* level, UserLevelGateStatus byWhat) {
    const int number = level->proto()->number();
    // The mail controller reads 0 as opened, so this comes before `processGifts`: with the
    // player's last gate open, help still in the mailbox is accepted as needless and does not
    // count for a later gate.
    player().levelLockTimes()[number] = 0;
    player().unlockHelpers().clear();
    announceLocation(world().gatesSettings()->getLocationByLevel(number));
    game().mailController()->processGifts();
    game().userController()->saveUser();
    refreshButtonsFrom(level->prev() ? level->prev() : level);
    social().trackEvent(std::string(toString(byWhat)), player().levels()->last()->proto()->number(), 0, "unlock",
                        "open");
}

// Each location is announced once: it joins the familiar ones here, and the caller's save keeps
// that. A level without a location announces nothing.
void LevelGatesController::announceLocation(const std::string& location) {
    Idents& familiar = player().familiarLocations();
    if (location.empty() || std::ranges::find(familiar, location) != familiar.end()) {
        return;
    }
    familiar.push_back(location);
    const auto text = [](const std::string& key) { return translate("unlock_window", key); };
    DialogManager::open(DialogBindings::UNLOCK_DIALOG, true, "location", location, text("title_location_" + location),
                        text("upper_text_location_" + location), text("lower_text"), true, true);
}

void LevelGatesController::refreshButtonsFrom(UserLevelData* level) {
    // Without a map on screen there are no buttons to refresh.
    auto* map = as<IMapScreen>(Application::components()->take(ComponentRegistry::MAP));
    if (!map) {
        return;
    }
    const int frontier = player().levels()->last()->proto()->number();
    // Stops at the player's last level: with gate 20 opened and 20 the last, the buttons of 19 and
    // 20 are refreshed.
    for (; level && level->proto()->number() <= frontier; level = level->next()) {
        map->refreshLevelButton(level);
    }
}

} // namespace vavar
