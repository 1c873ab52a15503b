/*
 * Checks a swap from the first touch to the settled board: the match, its points and goals, its
 * effect on neighbours, the fall and the cascades after it. Most tests draw a small pattern, swap
 * two cells and stop the clock at a chosen moment, because removal, gravity and goal counting
 * happen at different times. Points come when the swap is done at 250 ms, goals of an ordinary
 * match at 1000 ms. Stopping between these shows which step caused a change.
 */
#include "Table.h"

namespace vavar::match3 {

namespace {

using enum Direction;
using testing::ElementsAre;
using testing::IsEmpty;

// One swap on a board with two goals, the first being colour 1. Score and progress are those
// expected shortly after the first match has been counted.
struct SwapCase {
    std::string name;
    std::vector<std::string> rows;
    Swap swap;
    int score;
    /// Of colour 1, and of the second goal.
    std::vector<int> progress;
    std::string secondGoal = "Candy";
};

// Goal gems bring 50 points and other gems 5, times one more than their counter. Four in a row
// clear all eight cells: 4 * 50 + 4 * 5 = 220. A cross covers 15 cells, so the L gives 5 * 50 + 10
// * 5 = 300. Five with an arm clear 7 goal gems and 8 others, and also the goal gem outside the
// cross: 8 * 50 + 8 * 5 = 440. Ice, dust and ladybugs bring 5 with their last layer, and a merge
// of three nuts pays for the two that vanish.
const SwapCase SWAPS[] = {
    {"three of a goal colour", {"1 1 . 1"}, {{3, 0}, LEFT}, 150, {3, 0}},
    {"three of another colour", {"2 2 . 2"}, {{3, 0}, LEFT}, 15, {0, 0}},
    {"counters multiply", {"1'' 1 . 1'"}, {{3, 0}, LEFT}, 300, {6, 0}},
    {"both swapped gems match", {"1 1 2 1", ". . . 2", ". . . 2"}, {{3, 0}, LEFT}, 165, {3, 0}},
    {"four clear the row", {"1 1 . 1", ". . 1"}, {{2, 1}, TOP}, 220, {4, 0}},
    {"four clear the column", {"1", "1", ". 1", "1", "", "1"}, {{1, 2}, LEFT}, 265, {5, 0}},
    {"five clear the colour but for gray gems", {"1 1 . 1 1", ". . 1", "", "1 . . 1g"}, {{2, 1}, TOP}, 300, {6, 0}},
    {"an L clears a cross", {"", "1 . 1 1", ". 1", ". 1"}, {{0, 1}, RIGHT}, 300, {5, 0}},
    {"a T clears a cross", {". . 1", ". 1 . 1", ". . 1", ". . 1", "", ". . 1 . . 1"}, {{2, 0}, BOTTOM}, 345, {6, 0}},
    {"a four with an arm", {". . 1", "1 1 . 1", ". . 1", ". . 1"}, {{2, 0}, BOTTOM}, 345, {6, 0}},
    {"a five with an arm clears the colour too",
     {". . 1", "1 1 . 1 1", ". . 1", ". . 1", ". . . . . . 1"},
     {{2, 0}, BOTTOM},
     440,
     {8, 0}},
    {"ice cracks and keeps its gem", {"1* 1** . 1"}, {{3, 0}, LEFT}, 55, {1, 1}, "Frozen"},
    {"dust counts with its last layer", {"1~ 1~~ . 1", ".~"}, {{3, 0}, LEFT}, 155, {3, 1}, "Dust"},
    {"ladybugs beside a match", {"1 1 . 1", "L1 L2 . L1"}, {{3, 0}, LEFT}, 155, {3, 1}, "Ladybug"},
    {"one layer in a step", {"1 1 2 1", ". . L2 2", ". . . 2"}, {{3, 0}, LEFT}, 165, {3, 0}, "Ladybug"},
    {"a line wears what it crosses, not what it passes",
     {"1 1 . 1 . . L1", ". . 1 . . L1"},
     {{2, 1}, TOP},
     220,
     {4, 1},
     "Ladybug"},
    {"a line catches a spider", {"1 1 . 1 . S", ". . 1"}, {{2, 1}, TOP}, 265, {4, 1}, "Spider"},
    {"a line takes a colourless candy", {"1 1 . 1 . C", ". . 1"}, {{2, 1}, TOP}, 265, {4, 1}},
    {"a line passes an ingredient and an unripe nut", {"1 1 . 1 . I N", ". . 1"}, {{2, 1}, TOP}, 210, {4, 0}, "Nut"},
    {"three nuts merge", {"N N . N"}, {{3, 0}, LEFT}, 10, {0, 0}, "Nut"},
};

TEST(Matches, ScoreAndCountAsTheirShapeSays) {
    for (const SwapCase& test : SWAPS) {
        SCOPED_TRACE(test.name);
        Table table({test.rows, {{"monster"}, {test.secondGoal}}});
        table.game.swipe(test.swap);
        // Just late enough for the goals, which arrive at 1000 ms.
        table.runUntil(1.05);
        EXPECT_EQ(table.session().currentScore, test.score);
        EXPECT_EQ(table.progress(), test.progress);
        EXPECT_EQ(table.session().moves, 19);
    }
}

TEST(Matches, PointsComeAfterTheSwapAndGoalsAfterTheFlight) {
    Table table({{"", "1 1 . 1"}});
    table.swipe(3, 1, LEFT);
    table.runUntil(0.249);
    EXPECT_EQ(table.session().currentScore, 0);
    table.runUntil(0.25);
    EXPECT_EQ(table.session().currentScore, 150);
    // The match is reported at the cell that the moved gem arrives in.
    EXPECT_EQ(table.last(LogType::REMOVE_MATCH_3).crossPoint, (CellPoint{2, 1}));
    table.runUntil(0.999);
    EXPECT_THAT(table.progress(), ElementsAre(0));
    table.runUntil(1);
    EXPECT_THAT(table.progress(), ElementsAre(3));
}

TEST(Matches, AFruitlessSwapIsTakenBackForFree) {
    // The second board holds a line of iced gems already. A swap elsewhere must not set it off, so
    // the swap is still taken back.
    for (const std::string row : {"", "1* 1* 1*"}) {
        Table table({{row, "", "S"}});
        const Value before = table.board().items.data();
        table.swipe(4, 4, RIGHT);
        table.runUntil(0.499);
        EXPECT_FALSE(table.board().enabled);
        table.runUntil(0.5);
        EXPECT_TRUE(table.board().enabled);
        EXPECT_THAT(table.timesOf(LogType::REPLACE_ITEMS_REVERT), ElementsAre(250));
        // The whole item data is compared, which also shows that the spider has not moved after a
        // swap without a match.
        EXPECT_EQ(table.board().items.data(), before);
        EXPECT_EQ(table.session().moves, 20);
        EXPECT_THAT(table.journal->lines, ElementsAre("sound Slide", "sound Revert"));
    }
}

TEST(Matches, SomeSwapsAreRefusedOutright) {
    Table table({{"I . - . L1 . .* .", "_"}});
    // In order: from an ingredient, onto an ingredient, onto a hole, onto a ladybug, onto ice, off
    // the board and onto an empty cell.
    for (const Swap swap : {Swap{{0, 0}, RIGHT},
                            {{1, 0}, LEFT},
                            {{1, 0}, RIGHT},
                            {{3, 0}, RIGHT},
                            {{5, 0}, RIGHT},
                            {{7, 0}, RIGHT},
                            {{1, 1}, LEFT}}) {
        table.game.swipe(swap);
    }
    EXPECT_THAT(table.timesOf(LogType::REPLACE_ITEMS), IsEmpty());
    table.swipe(4, 4, RIGHT);
    // Refused because the first swap is still running.
    table.swipe(2, 4, RIGHT);
    EXPECT_EQ(table.timesOf(LogType::REPLACE_ITEMS).size(), 1U);
}

// The game must still know which swap it is judging when another log comes in between. Otherwise
// the fruitless swap would not be reverted, or the good one would cost no move.
TEST(Matches, ALogBetweenASwapAndItsSearchChangesNothing) {
    Table table({{"1 1 . 1"}});
    table.swipe(4, 4, RIGHT);
    table.board().addLog({.type = LogType::SHOW_STAR_FX});
    table.game.settle();
    EXPECT_EQ(table.timesOf(LogType::REPLACE_ITEMS_REVERT).size(), 1U);

    table.swipe(3, 0, LEFT);
    table.board().addLog({.type = LogType::SHOW_STAR_FX});
    table.game.settle();
    EXPECT_EQ(table.session().moves, 19);
}

TEST(Matches, NeighboursAreFreedColouredAndCounted) {
    Table table({{"- - C", "1 1 . 1", "1''' C 2g . . 1'' . 1"}});
    // Grays the gem alone and not the ground under it, so it is only its distance from the match
    // that keeps it gray.
    table.board().getItem(3, 2)->grayed = true;
    table.swipe(3, 1, LEFT);
    // Late enough for the removal at 250 ms, yet before gravity moves the items away from the
    // cells checked here.
    table.runUntil(0.3);
    EXPECT_EQ(table.board().getItem(2, 0)->graphicId, 1);
    EXPECT_EQ(table.board().getItem(1, 2)->graphicId, 1);
    EXPECT_TRUE(table.board().getItem(2, 2)->grayed) << "on gray ground";
    EXPECT_TRUE(table.board().getItem(3, 2)->grayed) << "not beside the match";
    // Beside the match the counter keeps its 3. Away from it, 2 drops to 1 and 0 does not go below
    // zero.
    EXPECT_EQ(table.board().getItem(0, 2)->count, 3);
    EXPECT_EQ(table.board().getItem(5, 2)->count, 1);
    EXPECT_EQ(table.board().getItem(7, 2)->count, 0);

    table.open({{"1 1 . 1"}});
    table.board().getItem(1, 1)->grayed = true;
    table.play(3, 0, LEFT);
    EXPECT_FALSE(table.board().getItem(1, 1)->grayed);
}

// One swap completes a row of colour 1 and a column of colour 2. The far counter falls from 2 to
// 0, one for each match, while the gem beside both rises just from 3 to 4.
TEST(Matches, ASwapOfTwoMatchesFeedsOnceAndDecaysTwice) {
    Table table({{"1 1 2 1", ". . 1''' 2", ". . . 2", "", "", ". . . . . . 1''"}});
    table.swipe(3, 0, LEFT);
    table.runUntil(0.26);
    EXPECT_EQ(table.board().getItem(2, 1)->count, 4) << "beside both matches";
    EXPECT_EQ(table.board().getItem(6, 5)->count, 0) << "far from both";

    table.open({{"1 1 2 1", ". . C 2", ". . . 2"}});
    table.swipe(3, 0, LEFT);
    table.runUntil(0.4);
    EXPECT_EQ(table.board().getItem(2, 1)->graphicId, 1) << "the first removal log colours the candy";
}

// In the corner, the spider has an ingredient above and a nut beside it, and it can take the place
// of neither. Its step still delays the end of the turn by 250 ms.
TEST(Matches, AHemmedInSpiderStaysPutButTakesItsTime) {
    Table table({{"1 1 . 1", "", "", "", "", "", "I", "S N"}, {{"Spider"}}});
    table.play(3, 0, LEFT);
    const std::vector<int> grays = table.timesOf(LogType::GRAY_SET);
    ASSERT_EQ(grays.size(), 2U);
    EXPECT_EQ(grays[1] - grays[0], 250);
    EXPECT_TRUE(table.board().getItem(0, 7)->isSpider());
}

TEST(Matches, AnOpenedBudHoldsUpTheFallAndCountsAfterItsFlight) {
    Table table({{"", "1 1 . 1", "B1"}, {{"Flower"}}});
    table.swipe(3, 1, LEFT);
    table.runUntil(1.799);
    EXPECT_THAT(table.timesOf(LogType::BLOCK_CHANGE), ElementsAre(300));
    // Without a bud the fall would start at 575 ms.
    EXPECT_THAT(table.timesOf(LogType::GRAVITY), ElementsAre(1350));
    // Three gems that are no goal bring 15 and the bud 5. Its goal counts 1500 ms after it opened
    // at 300 ms.
    EXPECT_EQ(table.session().currentScore, 15 + 5);
    EXPECT_THAT(table.progress(), ElementsAre(0));
    table.runUntil(1.801);
    EXPECT_THAT(table.progress(), ElementsAre(1));
}

TEST(Matches, FiveNutsRipenEveryOtherNut) {
    Table table({{"N N . N N", ". . N", "", "N . . n"}, {{"Nut"}}});
    table.swipe(2, 1, TOP);
    table.runUntil(0.25);
    // Four of the five nuts vanish for 5 points each, and the one left in the middle ripens by a
    // grade.
    EXPECT_EQ(table.session().currentScore, 4 * 5);
    EXPECT_EQ(table.board().getItem(2, 0)->grade, 1);
    EXPECT_EQ(table.board().getItem(0, 3)->grade, 1);
    EXPECT_EQ(table.board().getItem(3, 3)->grade, 2);
    table.game.settle();
    // Only the nut that reached grade 2 is collected. Those at grade 1 stay on the board.
    EXPECT_THAT(table.progress(), ElementsAre(1));
}

TEST(Matches, GrayGroundSpoilsWhatComesToRestOnIt) {
    Table table({{"1'' C", "2 2 . 2"}});
    // Changes the ground and not the items on it, so the effect shows on what falls there after
    // the match.
    table.board().getCell(0, 1)->grayed = true;
    table.board().getCell(1, 1)->grayed = true;
    table.play(3, 1, LEFT);
    const Item& gem = *table.board().getItem(0, 1);
    EXPECT_TRUE(gem.grayed);
    EXPECT_EQ(gem.count, 0);
    // The match below gives the candy a colour, and the gray ground takes it away again. Unlike a
    // gem, the candy does not turn gray itself.
    const Item& candy = *table.board().getItem(1, 1);
    EXPECT_EQ(table.last(LogType::COLOR_CHANGE).items.front().id, candy.id);
    EXPECT_EQ(candy.graphicId, NO_COLOR);
    EXPECT_FALSE(candy.grayed);
}

// The swap lines up three gems of colour 2 in the third column. Once they are gone, the gem above
// them falls into the last row and completes a line of colour 1, which is the second match of the
// same turn.
TEST(Matches, ACascadeCostsNoMoveAndFeedsCounters) {
    Table table({{". . 1", ". . 2", "1 . 2", "1 1 . 2"}});
    table.swipe(3, 3, LEFT);
    table.runUntilLogs(LogType::REMOVE_MATCH_3, 2);
    EXPECT_EQ(table.board().matchNumber, 2);
    EXPECT_EQ(table.session().moves, 19);
    // The swap raised two of the gems that match now; the cascade raises the one beside them.
    EXPECT_EQ(table.session().currentScore, 15 + 250);
    EXPECT_EQ(table.board().getItem(0, 2)->count, 1);
}

TEST(Matches, RipeNutsAndArrivedIngredientsAreCollectedAfterTheFall) {
    Table table({{"n n . n"}, {{"Nut"}}});
    table.play(3, 0, LEFT);
    EXPECT_THAT(table.timesOf(LogType::REMOVE_ITEM), ElementsAre(625));
    // The merge brings 2 * 5 and the ripe nut 50, collected 50 ms after the fall begins.
    EXPECT_EQ(table.session().currentScore, 60);
    EXPECT_THAT(table.progress(), ElementsAre(1));

    table.open({{"I I", "1v 1 . 1"}, {{"Ingredient"}}});
    table.play(3, 1, LEFT);
    // Three gems bring 15 and the ingredient 50. Only the first column has an exit, so the other
    // ingredient stays in its cell.
    EXPECT_EQ(table.session().currentScore, 65);
    EXPECT_THAT(table.progress(), ElementsAre(1));
    EXPECT_TRUE(table.board().getItem(1, 1)->isIngredient());
}

// The nut cannot be spoiled, which leaves the spider one choice, the gem below it. They change
// places, and the gem ends up gray with its counter back at 0.
TEST(Matches, ASpiderSpoilsOneNeighbourAfterASwap) {
    Table table({{"1 1 . 1 . . N S", ". . . . . . . 1''"}});
    table.play(3, 0, LEFT);
    EXPECT_TRUE(table.board().getItem(7, 1)->isSpider());
    EXPECT_TRUE(table.board().getItem(7, 0)->grayed);
    EXPECT_EQ(table.board().getItem(7, 0)->count, 0);
    EXPECT_EQ(table.journal->count("sound SpiderSet"), 1);
    EXPECT_EQ(table.session().moves, 19);
}

TEST(Matches, TreesDropFruitAndTheSearchWaitsForTheLongest) {
    Table table({{"1 1 . 1", "T3 T1"}, {{"Dust"}}});
    table.board().getCell(0, 1)->counter = 2;
    table.play(3, 0, LEFT);
    const std::vector<int> flights = table.timesOf(LogType::TREE_ITEMS_FLY);
    const int start = flights.front();
    // One tree sends three fruits, 200 ms apart, and the other a single one together with the
    // first of them.
    EXPECT_THAT(flights, ElementsAre(start, start, start + 200, start + 400));
    // The last fruit leaves at start + 400 and colours its target 650 ms later. The turn may end
    // no sooner than 250 ms after that.
    EXPECT_EQ(table.timesOf(LogType::COLOR_CHANGE).back(), start + 1050);
    EXPECT_GE(table.timesOf(LogType::GRAY_SET).back(), start + 1300);
    EXPECT_TRUE(std::ranges::all_of(table.board().items, isColor, &Item::graphicId));
    EXPECT_EQ(table.board().getCell(0, 1)->counter, 0);
}

} // namespace

} // namespace vavar::match3
