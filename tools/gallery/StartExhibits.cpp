#include "gallery/Exhibits.h"
#include "gamePlatform/utils/translate.h"

namespace vavar {

namespace {

void stayAtStartScreen(BootSettings& settings) {
    settings.stop = BootSettings::Stop::atStartScreen;
}

void showMessage(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::MESSAGE_DIALOG, false, translate("messages", "maintenance_text"));
}

template <const std::string_view& Outcome>
void showOutcome(BootedGame& /*game*/) {
    DialogManager::open(DialogBindings::INFO_ICON_DIALOG, false, Outcome);
}

constexpr Exhibit EXHIBITS[]{
    {"startScreen", nullptr, stayAtStartScreen},
    {"preloader", [](BootedGame&) { Application::components()->showPreloader(nullptr, translate("hints", "stuck")); }},
    {"messageDialog", showMessage},
    {"infoIconDialog_connected", showOutcome<InfoIconDialogConstants::FB_CONNECTED>},
    {"infoIconDialog_failed", showOutcome<InfoIconDialogConstants::NO_CONNECTION>},
};

} // namespace

std::span<const Exhibit> startExhibits() {
    return EXHIBITS;
}

} // namespace vavar
