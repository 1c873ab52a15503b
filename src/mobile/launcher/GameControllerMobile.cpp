/*
 * Decides what stands between the finished launch and play: a silent synchronisation or the start
 * screen. Both ways end in the same callback, which removes the splash, adds the settings panel
 * and then runs the base controller's start.
 */
#include "mobile/launcher/GameControllerMobile.h"

#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/SoundManager.h"
#include "mobile/launcher/ApplicationLauncherMobile.h"
#include "mobile/launcher/StartScreen.h"
#include "mobile/social/FacebookSyncManager.h"

namespace vavar {

namespace {

constexpr int MUSIC_REPETITIONS = 999;

} // namespace

void GameControllerMobile::startComponent() {
    const Callback<> start{this, &GameControllerMobile::startGame};
    FacebookSyncManager& sync = FacebookSyncManager::instance();
    if (sync.isSynchronized()) {
        // Subscribed before the synchronisation starts, so its end cannot be missed.
        sync.BROADCASTER_ON_SYNC_END.addOnce(start);
        sync.synchronize(true);
    } else {
        SoundManager::getInstance().playSoundAdv("MainSound", 1, MUSIC_REPETITIONS);
        make<StartScreen>(start)->open(false);
    }
}

void GameControllerMobile::startGame() {
    // Sets the flag and reads its old value in one step, so a repeated callback does not add a
    // second settings panel.
    if (std::exchange(_started, true)) {
        return;
    }
    ApplicationLauncherMobile::removeSplash();
    _settingsPanel = DialogManager::init(DialogBindings::SETTINGS_PANEL_MOBILE);
    if (_settingsPanel) {
        Application::TOOLTIP_LAYER()->addChild(_settingsPanel->container());
    }
    GameController::startComponent();
}

} // namespace vavar
