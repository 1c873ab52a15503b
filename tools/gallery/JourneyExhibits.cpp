/*
 * Shows the dialogs around the journey between levels: settings, social sync, level start, lives,
 * gates and unlocks. A row names its picture, the steps that bring the dialog up and, where the
 * default player will not do, a change to the boot settings. Some dialogs are opened directly
 * through DialogManager, while others come by the game's own route, such as a tap or the level
 * gate's controller.
 */
#include "gallery/Exhibits.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

using Keys = DialogBindings;

void loseLives(BootSettings& settings) {
    settings.player = playerAtLevel(10, Value::object({{"lives", 0}}));
}

// Wins for 1 to 40 are on record, so level 41, whose gate showGateWithHelp processes, comes next.
void reachGate(BootSettings& settings) {
    settings.player = playerAtLevel(41);
}

// Connecting needs the sandbox's network, so this belongs with goOnline. Dialogs left over from
// connecting are discarded before the start dialog opens.
void showStartAmongFriends(BootedGame& game) {
    game.connect();
    game.run(1);
    DialogManager::discardAll();
    DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(4));
}

// The helper and the erased lock time go in first, because processLevelLock works from the
// player's state.
void showGateWithHelp(BootedGame& game) {
    game.player().unlockHelpers() = {"0"};
    game.player().levelLockTimes().erase(41);
    DialogManager::discardAll();
    game.game().levelGatesController()->processLevelLock(game.level(41));
}

// The keys are built from both arguments: "booster" and "12" look up title_booster_12 and
// upper_text_booster_12, while lower_text is shared. The two closing flags are true and false for
// a booster, both true for a location and both false for an obstacle.
void showUnlock(const std::string& type, const std::string& value) {
    const auto text = [&](const std::string& part) { return translate("unlock_window", part + type + "_" + value); };
    DialogManager::open(Keys::UNLOCK_DIALOG, false, type, value, text("title_"), text("upper_text_"),
                        translate("unlock_window", "lower_text"), type != "obstacle", type == "location");
}

constexpr Exhibit EXHIBITS[]{
    {"settingsPanelDialog", [](BootedGame& game) { game.tap("show:mobileOptions"); }, goOnline},
    {"fbSyncMotivationDialog", [](BootedGame&) { DialogManager::open(Keys::FACEBOOK_SYNC_MOTIVATION_DIALOG); }},
    {"fbConnectLoadginDialog", [](BootedGame&) { DialogManager::open(Keys::FACEBOOK_CONNECT_LOADING_DIALOG); }},
    {"startLevelDialog", [](BootedGame& game) { DialogManager::open(Keys::START_LEVEL_DIALOG, false, game.level(1)); }},
    {"startLevelDialog_friends", showStartAmongFriends, goOnline},
    {"getMoreLivesDialog", [](BootedGame&) { DialogManager::open(Keys::GET_MORE_LIVES_DIALOG); }, loseLives},
    {"buyUnlimLivesDialog", [](BootedGame&) { DialogManager::open(Keys::BUY_UNLIM_LIVES_DIALOG, false, "short"); }},
    {"godModeActivationShowoff", [](BootedGame& game) { game.game().userController()->addGodModeSeconds(7200); }},
    {"lockDialog", showGateWithHelp, reachGate},
    {"unlockDialog_booster", [](BootedGame&) { showUnlock("booster", "12"); }},
    {"unlockDialog_location", [](BootedGame&) { showUnlock("location", "orchard"); }},
    {"unlockDialog_obstacle", [](BootedGame&) { showUnlock("obstacle", "nut"); }},
};

} // namespace

std::span<const Exhibit> journeyExhibits() {
    return EXHIBITS;
}

} // namespace vavar
