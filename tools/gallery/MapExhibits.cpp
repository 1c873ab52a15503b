#include "gallery/Exhibits.h"
#include "gamePlatform/data/DataServices.h"
#include "runtime/base/Json.h"

namespace vavar {

namespace {

constexpr Milliseconds TWO_HOURS = 7'200'000;

template <int Level>
void standAt(BootSettings& settings) {
    settings.player = playerAtLevel(Level, Value::object({{"lives", 3}}));
}

/// Online, but stopping at the start screen, so that the exhibit connects from there.
void goOnlineToStart(BootSettings& settings) {
    goOnline(settings);
    settings.stop = BootSettings::Stop::atStartScreen;
}

/// Friends on the trail, mail, quests with news, and unlimited lives.
void fillOverlay(BootedGame& game) {
    game.connect();
    game.until("claim");
    game.tap("claim");
    game.tap("startBtn");
    game.run(2);
    game.player().setGodModeUntil(currentServerTime() + TWO_HOURS);
    DialogManager::discardAll();

    UserQuestCollection& quests = *game.player().quests();
    quests.setMarkAddedQuestsAsNew(true);
    quests.readExternal(*parseJson(R"({"quests": [{"id": 1, "state": 2}]})"));
}

constexpr Exhibit EXHIBITS[]{
    {"map_patch"},
    {"map_orchard", nullptr, standAt<42>},
    {"map_pond", nullptr, standAt<100>},
    {"map_wood", nullptr, standAt<140>},
    {"map_hills", nullptr, standAt<180>},
    {"map_peak", nullptr, standAt<240>},
    {"map_connected", fillOverlay, goOnlineToStart},
};

} // namespace

std::span<const Exhibit> mapExhibits() {
    return EXHIBITS;
}

} // namespace vavar
