/*
 * Brings up the dialogs of a level, from tutorial to outcome, and the offers of boosters, moves
 * and revival, without playing a level through. The helpers fill in the data that a dialog takes
 * and hand it to DialogManager. The tutorial and extra-moves rows start as a new player, because
 * the boot then ends inside the first level instead of on the map.
 */
#include "gallery/Exhibits.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/gfx/IGamePrototype.h"
#include "gamePlatform/data/level/EndLevelInfo.h"
#include "gamePrototype/display/ModuleDisplay.h"

namespace vavar {

namespace {

// With an empty record BootedGame writes no state file, so the game starts as if for the first
// time.
void asNewPlayer(BootSettings& settings) {
    settings.player = {};
}

Ref<MoneyData> price() {
    return make<MoneyData>(MoneyData::TYPE_CASH, 20);
}

BoosterPrototype* booster(BootedGame& game, std::string_view ident) {
    return game.world().boosterPrototypes()->getProtoByIdent(ident);
}

// Needs a level in progress, since the goals come from the current ModuleDisplay. Without a gift
// the offer is for moves alone.
void showMovesOffer(BootedGame& game, std::optional<std::string> gift) {
    game.tap("okButton");
    const GoalsData goals{match3::ModuleDisplay::current()->getTargetsContainerGUI(), std::move(gift)};
    DialogManager::open(DialogBindings::BUY_MORE_TURNS_DIALOG, false, 5, price().get(), Callback<bool>(), goals);
}

// The score falls on either side of the previous 4000: two stars give 3450, which is below it, and
// three give 5175, which beats it. Rewards are filled in for three stars only.
void showWin(BootedGame& game, int stars) {
    EndLevelInfo info(EndLevelReason::WIN);
    info.level = game.level(2);
    info.stars = stars;
    info.prevScore = 4000;
    info.score = 1725 * stars;
    if (stars == 3) {
        info.rewardsForThreeStars = game.world().rewardPrototypes()->getRewardsForLevel("40");
    }
    DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, info);
    // These four seconds come on top of the settling time in addPicture, so six pass before the
    // picture is taken.
    game.run(4);
}

// A gift is the ident of the booster to propose; without one, boosterPropose stays empty and the
// plain loss is shown.
void showLoss(BootedGame& game, std::optional<std::string> gift) {
    EndLevelInfo info(EndLevelReason::BAD_NO_BUBBLES);
    info.level = game.level(10);
    info.cost = price();
    info.boosterPropose = std::move(gift);
    DialogManager::open(DialogBindings::END_LEVEL_DIALOG, false, info);
}

void showRevive(BootedGame& /*game*/) {
    // Set before the dialog opens, so that the value is in place when the dialog is built.
    ConfigBubbles::gameOverDialogTimer.setValue(30);
    DialogManager::open(DialogBindings::REVIVE_DIALOG, false, "spider", price().get(), Callback<>(), Callback<>());
}

void showBoosterPack(BootedGame& game) {
    DialogManager::open(DialogBindings::BOOSTER_BUY_DIALOG, false, booster(game, "11"));
}

void showBoosterOffer(BootedGame& game) {
    DialogManager::open(DialogBindings::BOOSTER_PROPOSE_DIALOG, false, game.level(10), booster(game, "12"), "bubbles");
}

constexpr Exhibit EXHIBITS[]{
    {"tutorialDialog", [](BootedGame& game) { game.until("tutorialDialog"); }, asNewPlayer},
    {"buyMoreTurnsDialog", [](BootedGame& game) { showMovesOffer(game, std::nullopt); }, asNewPlayer},
    {"buyMoreTurnsDialog_booster", [](BootedGame& game) { showMovesOffer(game, "13"); }, asNewPlayer},
    {"endLevelDialog_won", [](BootedGame& game) { showWin(game, 2); }},
    {"endLevelDialog_threeStars", [](BootedGame& game) { showWin(game, 3); }},
    {"endLevelDialog_lost", [](BootedGame& game) { showLoss(game, std::nullopt); }},
    {"endLevelDialog_lostNarrowly", [](BootedGame& game) { showLoss(game, "12"); }},
    {"reviveDialog", showRevive},
    {"boosterBuyDialog", showBoosterPack},
    {"boosterProposeDialog", showBoosterOffer},
};

} // namespace

std::span<const Exhibit> levelExhibits() {
    return EXHIBITS;
}

} // namespace vavar
