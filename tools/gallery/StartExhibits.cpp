/*
 * Shows the start screen, the preloader, and the messages about quitting, server failure and
 * connection. Only the start screen's own row halts the boot early; the others go on into the game
 * with the default player and raise their component or dialog there.
 */
#include "gallery/Exhibits.h"
#include "gamePlatform/controllers/platform/ServerControllerEvent.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

void stayAtStartScreen(BootSettings& settings) {
    settings.stop = BootSettings::Stop::atStartScreen;
}

void askToQuit(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::MESSAGE_DIALOG, false, translate("windows", "level_quit"),
                        translate("buttons", "quit"), Callback<>{}, translate("buttons", "cancel"));
}

// No dialog is opened here: the event goes out through the server controller, and what appears is
// the game's own answer to it.
void failForGood(BootedGame& game) {
    const Ref server(game.system().serverController());
    server->dispatchEvent(ServerControllerEvent(ServerControllerEvent::FATAL_ERROR));
}

// The outcome is a template argument, so that three rows can share this body without a capture.
template <const std::string_view& Outcome>
void showOutcome(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, Outcome);
}

constexpr Exhibit EXHIBITS[]{
    {"startScreen", nullptr, stayAtStartScreen},
    {"preloader", [](BootedGame&) { Application::components()->showPreloader(nullptr, translate("hints", "stuck")); }},
    {"messageDialog_quit", askToQuit},
    {"messageDialog_maintenance", failForGood},
    {"infoIconDialog_connected", showOutcome<InfoIconDialogConstants::FB_CONNECTED>},
    {"infoIconDialog_disconnected", showOutcome<InfoIconDialogConstants::FB_DISCONNECTED>},
    {"infoIconDialog_failed", showOutcome<InfoIconDialogConstants::NO_CONNECTION>},
};

} // namespace

std::span<const Exhibit> startExhibits() {
    return EXHIBITS;
}

} // namespace vavar
