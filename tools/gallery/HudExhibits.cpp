/*
 * Puts the running level itself on display: in mid-play, with a booster chosen, and at a win or a
 * loss. Each show function first goes through openLevel, which swaps the map for the play scene,
 * and then drives that scene by bot, by tap or by a direct call. The table pairs these functions
 * with the player record they need.
 */
#include "finger/BoardFinger.h"
#include "gallery/Exhibits.h"
#include "gamePlatform/data/level/EndLevelReason.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/display/gfx/GamePrototypeComponent.h"
#include "gamePlatform/managers/ComponentManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"

namespace vavar {

namespace {

// Shared by the player's record and openLevel, so the level played is the first one not yet won:
// the record holds wins for 1 to 9.
constexpr int LEVEL = 10;
constexpr int SWAPS_MADE = 4;

/// One booster is in stock, one is for sale and one is still locked.
void withOneBooster(BootSettings& settings) {
    const Value stock = Value::array({Value::object({{"ident", "12"}, {"num", 3}})});
    settings.player = playerAtLevel(LEVEL, Value::object({{"boosters", stock}}));
}

void openLevel(BootedGame& game) {
    LevelPrototypeData* level = game.level(LEVEL)->proto();
    // LevelData takes its config from the prototype below, so loading has to start first and gets
    // a second of game time.
    level->loadConfig({level, [] {}});
    game.run(1);
    DialogManager::discardAll();

    const auto play = make<LevelData>();
    play->levelConfig = level->config();
    play->levelIdent = level->ident();
    Application::components()->destroy(ComponentRegistry::MAP);
    Application::components()->show(ComponentRegistry::SCENE, {.baseController = &game.system(), .config = play});
    game.run(1);
    DialogManager::closeAllDialogsByClass(DialogBindings::TUTORIAL_DIALOG);
}

void showPlay(BootedGame& game) {
    openLevel(game);
    match3::Bot bot(match3::Bot::Style::GREEDY, 1);
    match3::BoardFinger finger(game.phone());
    for (int swap = 0; swap < SWAPS_MADE; ++swap) {
        finger.playTurn(bot);
    }
    finger.awaitTurn();
}

// The tap relies on withOneBooster, which puts three of ident 12 in stock.
void showSelectedBooster(BootedGame& game) {
    openLevel(game);
    match3::BoardFinger(game.phone()).awaitTurn();
    game.tap("usePerk:12");
}

// With the reason as a template argument, each outcome is a function without captures that fits
// the constexpr table.
template <const std::string_view& Reason>
void showEndLine(BootedGame& game) {
    openLevel(game);
    as<GamePrototypeComponent>(Application::components()->take(ComponentRegistry::SCENE))->showEndGame(Reason);
}

constexpr Exhibit EXHIBITS[]{
    {"gamePrototype", showPlay, withOneBooster},
    {"gamePrototype_booster", showSelectedBooster, withOneBooster},
    {"gamePrototype_won", showEndLine<EndLevelReason::WIN>},
    {"gamePrototype_lost", showEndLine<EndLevelReason::BAD_NO_BUBBLES>},
};

} // namespace

std::span<const Exhibit> hudExhibits() {
    return EXHIBITS;
}

} // namespace vavar
