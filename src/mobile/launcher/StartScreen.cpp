/*
 * Puts up the three start buttons once the layout is ready and starts the game by one path,
 * startAndClose, reached either from the start button or from a synchronisation that ends in
 * success. Both the start and the end of a synchronisation run refreshButtons, which asks the sync
 * manager for its present state and carries none of its own.
 */
#include "mobile/launcher/StartScreen.h"

#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "mobile/launcher/ApplicationLauncherMobile.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/base/Numbers.h"

namespace vavar {

namespace {

constexpr std::string_view START_BUTTON = "startBtn";
constexpr std::string_view CONNECT_BUTTON = "fbSyncBtn";
constexpr std::string_view HELP_BUTTON = "helpBtn";

void connect() {
    FacebookSyncManager::instance().synchronize(false);
}

void explainConnecting() {
    DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG);
}

} // namespace

StartScreen::StartScreen(Callback<> startGame)
    : LayoutDialog("layout^game_start_screen"), _startGame(std::move(startGame)) {
    _needShadow = false;
    container()->setName("startScreen");
}

void StartScreen::initLayoutContent() {
    Application::components()->hidePreloader();
    layout()->addActionToButton(START_BUTTON, {this, &StartScreen::startAndClose});
    layout()->addActionToButton(CONNECT_BUTTON, {this, [] { connect(); }});
    layout()->addActionToButton(HELP_BUTTON, {this, [] { explainConnecting(); }});
    layout()->setLabelText("fbConnectRewardTf", numberToText(ConfigBubbles::fbConnect_reward.value()));

    FacebookSyncManager& sync = FacebookSyncManager::instance();
    sync.BROADCASTER_ON_SYNC_START.add({this, &StartScreen::refreshButtons});
    sync.BROADCASTER_ON_SYNC_END.add({this, &StartScreen::refreshButtons});
    sync.BROADCASTER_ON_SYNC_END_SUCCESS.add({this, &StartScreen::startAndClose});
}

void StartScreen::destruct() {
    ApplicationLauncherMobile::removeSplash();
    // The handlers added to the sync manager point at this screen and use its layout, so they are
    // dropped before the base class takes the dialog down.
    cancelCallbacks();
    LayoutDialog::destruct();
}

void StartScreen::startAndClose() {
    // The game is started first and the screen closed after, so the splash, which destruct
    // removes, is still up when the callback runs.
    _startGame();
    close();
}

void StartScreen::refreshButtons() {
    for (const std::string_view button : {START_BUTTON, CONNECT_BUTTON, HELP_BUTTON}) {
        // While a synchronisation is processing all three buttons are off, so neither a second one
        // nor the game can be started from them.
        layout()->setButtonEnabled(button, !FacebookSyncManager::instance().isProcessing());
    }
}

} // namespace vavar
