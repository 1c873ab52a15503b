/*
 * Plays whole levels on a Table and checks how they end, how stars and spare moves are paid out,
 * how modules open and close, and which booster is proposed. Most levels start from the row `1 1 .
 * 1`, where swiping the item at (3, 0) to the left makes a line of three. Results are read from
 * the game state, the journal and the times of the board's logs.
 */
#include "Table.h"

#include "gamePrototype/GameLogicEvent.h"
#include "gamePrototype/modules/background/BackgroundConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiConfig.h"

namespace vavar::match3 {

namespace {

using enum Direction;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The table's listener writes an event's type into the journal, so the type itself is the line to
// count.
const std::string OUT_OF_MOVES(GameLogicEvent::BUBBLES_ZERO);

Value withMoves(int moves) {
    return Value::object({{"move", moves}});
}

TEST(Endings, RunningOutStopsTheBoardUntilMovesAreBought) {
    // Three monsters go against a goal of 2, and the surplus stays visible as -1. The Dust goal
    // keeps its 4, so the single move cannot win.
    Table table({{"1 1 . 1"}, {{"monster", 1, 2}, {"Dust", 1, 4}}, withMoves(1)});
    EXPECT_EQ(table.play(3, 0, LEFT), Outcome::OUT_OF_MOVES);
    const GameState& state = table.root().state();
    EXPECT_THAT(state.tasks_left, ElementsAre(-1, 4));
    EXPECT_THAT(state.tasks_type, ElementsAre(TasksType::MONSTER, TasksType::DUST));
    table.runUntil(30);
    EXPECT_FALSE(table.board().enabled);
    EXPECT_THAT(table.timesOf(LogType::HINT_MATCH), IsEmpty());
    EXPECT_EQ(table.journal->count(OUT_OF_MOVES), 1);

    // The hint clock starts again with the purchase: resumed at 30 s, the hint is logged at 32 s.
    // The swipe after it is the filler's spare move and brings 5 moves down to 4.
    table.root().resumeWithTurns(5);
    EXPECT_EQ(state.maxTurns - state.turnsMade, 5);
    table.runUntil(32);
    EXPECT_THAT(table.timesOf(LogType::HINT_MATCH), ElementsAre(32000));
    EXPECT_EQ(table.play(4, 7, RIGHT), Outcome::PLAYING);
    EXPECT_EQ(table.session().moves, 4);
}

TEST(Endings, AFlowerStillInFlightWinsOnTheLastMove) {
    // The item at (2, 1) rises into the gap at (2, 0) and completes a line of four with the only
    // move. Having no moves left must not end the game before the goal is counted.
    Table table({{"1 1 . 1 . . B1", ". . 1"}, {{"Flower", 1, 1}}, withMoves(1)});
    EXPECT_EQ(table.play(2, 1, TOP), Outcome::WON);
    table.runUntil(10);
    EXPECT_THAT(table.progress(), ElementsAre(1));
    EXPECT_EQ(table.journal->count("endGame"), 1);
}

TEST(Endings, SpareMovesBecomeStarsThatSpareIngredients) {
    for (const auto& [moves, stars] : {std::pair(1, 1), {4, 3}, {12, 5}}) {
        // One move more than the spare ones, since the winning swipe uses it up. The empty second
        // row is plain filler, and the third holds eight ingredients.
        Table table({{"1 1 . 1", "", "I I I I I I I I"}, {{"monster", 1, 3}}, withMoves(moves + 1)});
        table.swipe(3, 0, LEFT);
        table.runUntilLogs(LogType::SUPER_FLY, 1);
        EXPECT_EQ(std::ssize(table.last(LogType::SUPER_FLY).items), stars);
        // A tap during the flight must not start a second one.
        table.tapBackground();
        EXPECT_EQ(table.timesOf(LogType::SUPER_FLY).size(), 1U);

        EXPECT_EQ(table.game.settle(), Outcome::WON);
        // The removal is due 1000 ms after take-off plus 250 ms for each star: 1250 ms for one,
        // 2250 ms for five.
        EXPECT_THAT(table.timesOf(LogType::REMOVE_MATCH_8),
                    Contains(table.timesOf(LogType::SUPER_FLY)[0] + 1000 + stars * 250));
        EXPECT_EQ(std::ranges::count_if(table.board().items, &Item::isIngredient), 8);
        EXPECT_EQ(table.root().state().turnsMade, 1);
    }
}

TEST(Endings, ALevelWithoutGoalsPlaysItsMovesOutAtOnce) {
    Table table(Layout{.goals = {}});
    EXPECT_TRUE(table.session().isSuccess);
    // These logs were written before the table had settled, so `timesOf` would not list them.
    // `last` reads the board's logger and still finds one.
    EXPECT_FALSE(table.last(LogType::SUPER_FLY).items.empty());
    EXPECT_EQ(table.root().state().turnsMade, 0);
}

TEST(Endings, EndlessCascadesStopOnceTheGoalsAreReached) {
    // An empty list replaces the five default colours, and the cells marked `^` keep feeding the
    // board.
    const Value oneColor = Value::object({{"items", Value::object()}});
    Table table({{"1^ 1^ .^ 1"}, {{"monster", 1, 3}}, oneColor});
    EXPECT_EQ(table.play(3, 0, LEFT), Outcome::WON);

    // Opened without a Table, because Table::open settles the game and drops the outcome. There is
    // no dust on this board, so the goal can never stop the cascade.
    HeadlessGame unseen(Value{});
    unseen.open(*LevelFile::read("test", Layout{{"1^ 1^ 1^"}, {{"Dust"}}, oneColor}.toConfig()), 1);
    EXPECT_EQ(unseen.settle(), Outcome::STUCK);
}

TEST(Endings, AListenerMayCloseReopenOrUnload) {
    const Layout layout{{"1 1 . 1"}, {{"monster", 1, 3}}, withMoves(1)};
    const std::function<void(Table&)> reactions[] = {
        [](Table& table) { table.root().closeLevel(); },
        [](Table& table) { table.root().unLoad(); },
        [&](Table& table) { table.root().openLevel("2", *LevelFile::read("test", layout.toConfig())); },
    };
    for (const auto& react : reactions) {
        Table table(layout);
        // The level is taken down or replaced while its own end is still being announced. The end
        // and the closing must each be noted once.
        table.root().addEventListener(GameLogicEvent::END_GAME, {&table, [&] { react(table); }});
        table.swipe(3, 0, LEFT);
        table.runUntil(10);
        EXPECT_EQ(table.journal->count("endGame"), 1);
        EXPECT_EQ(table.journal->count("close level"), 1);
        // The first check guards the second: after closing, there may be no board to ask.
        EXPECT_TRUE(!table.root().board() || table.board().enabled);
    }
}

TEST(Stars, FlyOneAfterAnotherAndDieWithTheLevel) {
    // The match scores 150, which meets the limits 100 and 150 and misses 151 by one.
    const Layout layout{{"1 1 . 1"}, {{"monster"}}, Value::object({{"stars", Value::array({100, 150, 151})}})};
    Table table(layout);
    table.swipe(3, 0, LEFT);
    table.runUntil(2.25);
    EXPECT_EQ(table.session().currentStars, 2);
    EXPECT_THAT(table.timesOf(LogType::SHOW_STAR_FX), ElementsAre(250, 750));
    EXPECT_EQ(table.last(LogType::SHOW_STAR_FX).mainId, 2);
    EXPECT_EQ(table.journal->take().back(), "progress 1");

    // Reopens before the second star has reported its progress. A late report from the old level
    // would leave a line in the journal.
    table.open(layout);
    table.runUntil(1);
    EXPECT_THAT(table.journal->lines, IsEmpty());
}

TEST(Modules, OpenInOrderWithTheirDataAndCloseBeforeThePurge) {
    Table table;
    table.root().closeLevel();
    const Layout layout{{"1 1 . 1"}, {{"none", 0, 0}, {"monster", 1, 9}}, Value::object({{"background", 3}})};
    // Goes past Table::open, which would settle the level and empty the journal of the very lines
    // compared here.
    table.game.open(*LevelFile::read("test", layout.toConfig()), 1);
    EXPECT_THAT(table.journal->take(), ElementsAre("deselect 11", "deselect 12", "deselect 13", "deselect 14",
                                                   "open background", "open level_gui", "open level"));
    EXPECT_EQ(table.root().module(Modules::BACKGROUND)->config<BackgroundConfig>().model.imageName, "3");

    const LevelGuiModel& hud = table.root().module(Modules::LEVEL_GUI)->config<LevelGuiConfig>().model;
    EXPECT_FALSE(hud.enabled);
    table.game.settle();
    table.play(3, 0, LEFT);
    EXPECT_EQ(std::tuple(hud.moves, hud.scoreCurrent, hud.enabled), std::tuple(19, 150, true));
    // The goal `none` is left out, yet the monster goal keeps its slot 1.
    EXPECT_EQ(hud.task.data(),
              Value::object({{"1", Value::object({{"type", "monster"}, {"id", 1}, {"count", 9}, {"current", 3}})}}));

    table.journal->take();
    table.root().unLoad();
    table.root().unLoad();
    table.root().closeLevel();
    EXPECT_THAT(table.journal->take(), ElementsAre("close background", "close level_gui", "close level", "purge"));
}

TEST(Modules, AnAbandonedLoadNeverCompletes) {
    Table table;
    table.root().unLoad();
    table.root().init(table.services());
    table.root().unLoad();
    table.root().init(table.services());
    // Three loads, one completion: the first was abandoned by unLoad, and the last two must not
    // complete twice.
    table.root().init(table.services());
    table.game.time().settle();
    EXPECT_THAT(table.journal->lines, ElementsAre("purge", "purge", "complete"));
}

TEST(Proposals, NameTheBoosterForTheWeakestGoalOfANearMiss) {
    Table table;
    const auto propose = [&](std::vector<int> left, std::vector<int> all = {100, 100}) {
        table.root().state().tasks_left = std::move(left);
        table.root().state().tasks_all = std::move(all);
        table.root().state().tasks_type = {TasksType::MONSTER, TasksType::BLOCK};
        return table.root().calcBoosterPropose(*table.player).value_or("none");
    };
    EXPECT_EQ(propose({20, 90}), "none");
    EXPECT_EQ(propose({5, 10}), "12");
    // A negative rest is a surplus, and here it counts towards the near miss: the first goal
    // alone, with 60 of 100 left, gets no proposal below.
    EXPECT_EQ(propose({60, -40}), "13");
    EXPECT_EQ(propose({5, 0}, {100, 0}), "11");
    EXPECT_EQ(propose({60, 0}, {100, 0}), "none") << "a goal of nothing is done";
    EXPECT_EQ(propose({}, {}), "none");
    table.player->stock["12"].isLocked = true;
    // With 12 locked the choice falls to 11, and holding 9 of that one leaves nothing to propose.
    EXPECT_EQ(propose({5, 10}), "11");
    table.player->stock["11"].num = 9;
    EXPECT_EQ(propose({5, 10}), "none");
}

} // namespace

} // namespace vavar::match3
