/*
 * Checks what each booster does to the board, what it costs and how the interface follows. A
 * booster is selected by its regime or its numeric id. Some act at once, while others wait for a
 * tap that arrives as an event of their own. Afterwards the tests compare score, goal progress,
 * stock, saves and the times of logs. Gems of a goal colour bring 50 points and other gems 5,
 * which explains most of the expected scores.
 */
#include "Table.h"

#include "gamePrototype/modules/level_gui/LevelGuiConfig.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"

namespace vavar::match3 {

namespace {

using enum Direction;
using testing::ElementsAre;
using testing::IsEmpty;

// One tap on a board of one given row, with a single goal. The fields from score on are the state
// expected once the board has settled.
struct TapCase {
    std::string name;
    Regime regime;
    /// The tap is on its first cell.
    std::string row;
    // The only goal of the level, which also decides what a gem is worth.
    std::string goal;
    int score;
    int progress;
    // Pieces taken from the stock, and also the number of saves.
    int spent;
    Regime regimeAfter = Regime::NONE;
};

// The bird takes three loose gems for 3 * 50 = 150 and leaves the gray and the iced one. On dust
// it gets 3 * 5 for the gems and 2 * 5 for the two places whose last layer goes, 25 in all. A
// refused tap costs nothing: the bird then stays selected, while the mole is put away after
// tapping an ingredient.
const TapCase TAPS[] = {
    {"mole: a gem", Regime::REMOVE_ITEM, "1'", "monster", 100, 2, 1},
    {"mole: a gem on dust", Regime::REMOVE_ITEM, "2~", "Dust", 10, 1, 1},
    {"mole: a spider", Regime::REMOVE_ITEM, "S", "Spider", 50, 1, 1},
    {"mole: ice", Regime::REMOVE_ITEM, "1*", "Frozen", 5, 1, 1},
    {"mole: one layer of three", Regime::REMOVE_ITEM, "L3", "Ladybug", 0, 0, 1},
    {"mole: a bud", Regime::REMOVE_ITEM, "B1", "Flower", 5, 1, 1},
    {"mole: a nut ripens", Regime::REMOVE_ITEM, "n", "Nut", 50, 1, 1},
    {"mole: no neighbour is worn", Regime::REMOVE_ITEM, "2 L1", "Ladybug", 5, 0, 1},
    {"mole: an ingredient", Regime::REMOVE_ITEM, "I", "Ingredient", 0, 0, 0},
    {"bird: loose gems of the colour", Regime::MAGNIT, "1 . 1 1g 1* . 1 S", "monster", 150, 3, 1},
    {"bird: dust", Regime::MAGNIT, "1~ . 1~~ . 1~", "Dust", 25, 2, 1},
    {"bird: a gray gem", Regime::MAGNIT, "1g . 1", "monster", 0, 0, 0, Regime::MAGNIT},
    {"bird: a nut", Regime::MAGNIT, "N . N", "Nut", 0, 0, 0, Regime::MAGNIT},
    {"row", Regime::REMOVE_LINE, "1 I 1* L1 1 - - -", "monster", 100, 2, 0},
};

// Regimes other than the two named here give the mole's event, so a new tapped booster needs a
// branch of its own.
std::string_view eventOf(Regime regime) {
    if (regime == Regime::REMOVE_LINE) {
        return LevelEvent::BOOSTER_REMOVE_LINE;
    }
    return regime == Regime::MAGNIT ? LevelEvent::BOOSTER_MAGNIT : LevelEvent::BOOSTER_REMOVE_ITEM;
}

TEST(Boosters, DoWhatTheTappedCellAllows) {
    for (const TapCase& test : TAPS) {
        SCOPED_TRACE(test.name);
        Table table({{test.row}, {{test.goal}}});
        table.select(test.regime);
        table.tap(eventOf(test.regime), 0, 0);
        // The second tap comes before the board has settled and must neither act nor cost
        // anything.
        table.tap(eventOf(test.regime), 0, 0);
        EXPECT_EQ(table.game.settle(), Outcome::PLAYING);
        EXPECT_EQ(table.session().currentScore, test.score);
        EXPECT_THAT(table.progress(), ElementsAre(test.progress));
        // The stock starts with three of each, hence 6 less what is left of both.
        EXPECT_EQ(6 - table.player->stock["12"].num - table.player->stock["13"].num, test.spent);
        EXPECT_EQ(table.player->saves, test.spent);
        EXPECT_EQ(table.session().regime, test.regimeAfter);
        EXPECT_EQ(table.session().moves, 20);
        // Boosters do not set spiders going, unlike a swap that matches.
        EXPECT_EQ(table.journal->count("sound SpiderSet"), 0);
    }
}

TEST(Boosters, TheMoleWaitsLongerForObstaclesAndRipeNuts) {
    // The board settles two search steps after the one that the mole schedules.
    const std::pair<const char*, int> CASES[] = {{"L3", 1050}, {"L1", 1100}, {"1*", 850}, {"1", 850}, {"n", 1600}};
    // An ordinary gem settles after 850 ms. A ladybug that keeps layers takes 200 ms longer, one
    // that loses its last layer 250 ms, and a ripening nut 750 ms.
    for (const auto& [row, settled] : CASES) {
        SCOPED_TRACE(row);
        Table table({{row}, {{"Ladybug"}}});
        table.select(Regime::REMOVE_ITEM);
        table.tap(LevelEvent::BOOSTER_REMOVE_ITEM, 0, 0);
        table.game.settle();
        EXPECT_THAT(table.timesOf(LogType::GRAY_SET), ElementsAre(settled));
    }
}

TEST(Boosters, TheBirdTellsCandiesFromGemsOfTheirColour) {
    for (const auto& [tapped, progress] : {std::pair(0, std::vector{0, 2}), {1, {3, 0}}}) {
        Table table({{"C 1 . C . 1 . 1"}, {{"monster"}, {"Candy"}}});
        // Gives both candies the colour of the gems, so that colour alone cannot tell them apart.
        // Tapping a candy then takes the two candies, and tapping a gem takes the three gems.
        table.board().getItem(0, 0)->graphicId = 1;
        table.board().getItem(3, 0)->graphicId = 1;
        table.select(Regime::MAGNIT);
        table.tap(LevelEvent::BOOSTER_MAGNIT, tapped, 0);
        table.game.settle();
        EXPECT_EQ(table.progress(), progress);
    }
}

TEST(Boosters, AreSelectedOneAtATime) {
    Table table(Layout{});
    const LevelGuiModel& hud = table.root().module(Modules::LEVEL_GUI)->config<LevelGuiConfig>().model;
    table.select(Regime::REMOVE_ITEM);
    table.select(Regime::MAGNIT);
    EXPECT_EQ(hud.regime, Regime::MAGNIT);
    EXPECT_EQ(table.board().regime, Regime::MAGNIT);
    // Choosing the selected booster again puts it away, so the journal ends with its deselection
    // and no new selection.
    table.root().updateGUI("13");
    EXPECT_THAT(table.journal->take(), ElementsAre("deselect ", "select 12", "sound KrotTake", "deselect 12",
                                                   "select 13", "sound BirdTake", "deselect 13"));

    table.root().updateGUI("12");
    table.journal->take();
    // Closing deselects all four boosters, not just the active one, before the menu opens.
    table.root().module(Modules::LEVEL_GUI)->eventDispatcher().dispatchEvent(LevelGuiApiEvent(LevelGuiApiEvent::CLOSE));
    EXPECT_THAT(table.journal->take(), ElementsAre("deselect 11", "deselect 12", "deselect 13", "deselect 14", "menu"));
    EXPECT_EQ(table.board().regime, Regime::NONE);
}

TEST(Boosters, TheSunRaisesGoalCountersAndIsSpentOnce) {
    Table table({{"1 1 . 1 1g 1*"}});
    table.player->stock["11"].num = 1;
    table.select(Regime::ADD_COUNTER);
    // Only the three loose gems are raised, not the gray and the iced one.
    EXPECT_EQ(table.last(LogType::ADD_COUNTER).items.size(), 3U);
    // Comes while the counters are still being raised and has to be refused, so no swap may show
    // up in the logs.
    table.swipe(3, 0, LEFT);
    table.runUntil(0.749);
    EXPECT_EQ(table.session().regime, Regime::ADD_COUNTER);
    EXPECT_THAT(table.timesOf(LogType::REPLACE_ITEMS), IsEmpty());

    table.game.settle();
    table.play(3, 0, LEFT);
    // Each of the three raised gems counts as 1 + 2, which makes 9.
    EXPECT_THAT(table.progress(), ElementsAre(9));
    EXPECT_EQ(table.journal->count("use 11"), 1);
    // With none left, the call must not push the stock below zero.
    table.root().useBooster("11");
    EXPECT_EQ(table.player->stock["11"].num, 0);
}

// Works without a tap and without advancing the clock: both the moves left and the turn limit grow
// from 20 to 25, no regime stays active and the board is never locked.
TEST(Boosters, FiveMoreMovesComeAtOnce) {
    Table table(Layout{});
    table.root().updateGUI("14");
    EXPECT_EQ(table.session().moves, 25);
    EXPECT_EQ(table.root().state().maxTurns, 25);
    EXPECT_EQ(table.player->stock["14"].num, 2);
    EXPECT_EQ(table.session().regime, Regime::NONE);
    EXPECT_TRUE(table.board().enabled);
}

// Neither booster changes this board: 14 adds moves, and 11 finds no gem of a goal colour and is
// not spent. Their remaining steps could still run into a swap made soon after, so the swap is
// tried at 22 moments, 70 ms apart.
TEST(Boosters, ASwapEndsTheIdleStepsOfOneThatChangedNothing) {
    for (const char* booster : {"11", "14"}) {
        for (int start = 0; start < 1500; start += 70) {
            SCOPED_TRACE(fmt::format("booster {}, swap at {} ms", booster, start));
            Table table({{". .", "2 2 . 2"}, {{"Dust"}}});
            table.root().updateGUI(booster);
            table.runUntil(start / 1000.0);
            table.play(3, 1, LEFT);
            // Exact lists catch a second removal or fall as well as one at the wrong time.
            EXPECT_THAT(table.timesOf(LogType::REMOVE_MATCH_3), ElementsAre(start + 250));
            EXPECT_THAT(table.timesOf(LogType::GRAVITY), ElementsAre(start + 575));
            EXPECT_EQ(table.root().state().turnsMade, 1);
            EXPECT_EQ(table.player->stock["11"].num, 3);
        }
    }
}

} // namespace

} // namespace vavar::match3
