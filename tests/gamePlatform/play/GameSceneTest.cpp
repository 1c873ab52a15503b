/*
 * Plays real match-3 levels through the booted game to check extra moves: bought while the last
 * move settles, bought from the offer, or bought as the level is won. Levels come from the
 * packaged first level with its move count and goal altered. A bot makes the moves through the
 * finger, and the tests then read the move counter, the stock and the cash.
 */
#include "gamePrototype/adapter/GameScene.h"

#include "finger/BoardFinger.h"
#include "gamePrototype/ProjectRoot.h"
#include "harness/BootedGame.h"
#include "runtime/base/Json.h"
#include "runtime/io/FileSystem.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

using match3::ProjectRoot;

constexpr auto FIRST_LEVEL = "data/levels/001.xml";

/// One move, and a goal that it cannot reach.
Value hopelessLevel() {
    Value level = *parseJson(*Directory(FileSystem::defaultPackage()).read(FIRST_LEVEL));
    level.set("move", 1);
    level.at("tasks").at("0").set("count", 200);
    return level;
}

/// The real board, with its last move just made.
class GameSceneTest : public testing::Test {
protected:
    // The tutorial covers the board, so it is closed before the bot plays. The single move is then
    // spent, and each test starts while the board is still settling.
    GameSceneTest() {
        game.until("tutorialDialog");
        game.tap("okButton");
        match3::Bot bot(match3::Bot::Style::WORST, 1);
        finger.playTurn(bot);
    }

    [[nodiscard]] int stock(std::string_view ident) {
        return game.player().boosters()->getBoosterByIdent(ident)->num();
    }

    // Must stay declared before the finger, which is built from this game's phone.
    BootedGame game{{.player = playerAtLevel(1), .files = {{FIRST_LEVEL, toJson(hopelessLevel())}}}};
    match3::BoardFinger finger{game.phone()};
};

TEST_F(GameSceneTest, MovesBoughtWhileTheLastOneSettlesAreNotLost) {
    ProjectRoot::inst().buyBooster("14");
    game.tap("buy");
    game.run(12);
    EXPECT_TRUE(DialogManager::isEmpty());
    EXPECT_TRUE(finger.awaitTurn());
    // The one move is used up, so the counter shows just the 5 bought moves, and the booster is
    // spent at once instead of staying in stock.
    EXPECT_EQ(game.textOf("tfMoves"), "5");
    EXPECT_EQ(stock("14"), 0);
}

TEST_F(GameSceneTest, TheOfferReplacesABoosterDialogAndBringsAGiftAfterANarrowMiss) {
    ProjectRoot::inst().buyBooster("14");
    game.until("buyMoreTurnsDialog");
    EXPECT_FALSE(game.shows("boosterBuyDialog"));

    // One piece short, for a player who has every booster unlocked.
    game.player().readExternal(playerAtLevel(20));
    ProjectRoot::inst().state().tasks_left = {1};
    game.tap("buy");
    game.run(0.1);
    EXPECT_EQ(stock("11"), 1);
    EXPECT_EQ(game.textOf("tfMoves"), "5");
    // The player record just read has 100 cash, and the five moves cost 10 of it.
    EXPECT_EQ(game.cash(), 90);
}

TEST(ExtraMoves, BoughtAsALevelIsWonAreUsedInTheNext) {
    Value easy = hopelessLevel();
    easy.at("tasks").at("0").set("count", 1);
    Value hard = hopelessLevel();
    // Six moves less the first one leave 5, and the booster carried over from the first level
    // brings the counter to 10.
    hard.set("move", 6);
    BootedGame game(
        {.player = playerAtLevel(1), .files = {{FIRST_LEVEL, toJson(easy)}, {"data/levels/002.xml", toJson(hard)}}});
    match3::Bot bot(match3::Bot::Style::GREEDY, 1);
    match3::BoardFinger finger(game.phone());
    const auto makeFirstMove = [&] {
        game.until("tutorialDialog");
        game.tap("okButton");
        finger.playTurn(bot);
    };
    const UserBoosterData& stock = *game.player().boosters()->getBoosterByIdent("14");

    makeFirstMove();
    ProjectRoot::inst().buyBooster("14");
    game.tap("buy");
    game.until("endLevelDialog");
    ASSERT_EQ(stock.num(), 1);
    // Taken after the purchase, so an equal amount at the end shows that the second level used the
    // stocked booster and did not charge again.
    const int cash = game.cash();

    game.gone("preloader");
    game.tap("continueBtn");
    game.until("level:play");
    game.tap("level:play");
    makeFirstMove();
    ASSERT_TRUE(finger.awaitTurn());
    game.run(1);
    game.tap("usePerk:14");
    game.run(0.1);
    EXPECT_EQ(game.textOf("tfMoves"), "10");
    EXPECT_EQ(stock.num(), 0);
    EXPECT_EQ(game.cash(), cash);
}

TEST(LevelParsing, RefusesAFileThatTheBoardWould) {
    Value level = hopelessLevel();
    EXPECT_TRUE(GameScene::parseLevel(toJson(level)));
    level.erase("cells");
    EXPECT_FALSE(GameScene::parseLevel(toJson(level)));
}

} // namespace
} // namespace vavar
