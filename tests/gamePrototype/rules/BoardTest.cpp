/*
 * Checks what fills and rearranges the board: dealing, gravity, spawning, hints and shuffles.
 * Boards are drawn as rows of short cell marks, and rows or cells left out get a filling. A table
 * opens such a layout, the tests send events or advance its clock, and then they read the board,
 * the game state or the timed logs. Dealing and shuffling involve chance, so those tests check
 * rules and counts instead of exact boards.
 */
#include "Table.h"

#include "gamePrototype/modules/level/service/MatchSearch.h"

namespace vavar::match3 {

namespace {

using enum Direction;
using testing::ElementsAre;

// Eight rows of eight cells that are all left to the dealer, unlike the rows that name their gems.
const std::vector<std::string> DEALT(BOARD_SIZE, "? ? ? ? ? ? ? ?");

// Builds the level option that sets the spawn weight per kind. Kinds missing from the map get no
// entry at all, which differs from a weight of 0.
Value weights(const std::map<int, int>& byKind) {
    Value items;
    for (const auto& [kind, weight] : byKind) {
        items.set(std::to_string(kind), Value::object({{"enabled", true}, {"probability", weight}}));
    }
    return Value::object({{"items", items}});
}

// Gravity does its work within the event, so callers can read the new places without advancing the
// clock.
void runGravity(Table& table) {
    table.tap(LevelEvent::SET_GRAVITY, 0, 0);
}

TEST(Dealing, GivesMovesAndNoReadyLines) {
    Table table;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        table.open({DEALT}, seed);
        // A score of 0 shows that no line was cleared while dealing.
        EXPECT_EQ(table.session().currentScore, 0);
        EXPECT_EQ(table.board().items.length(), 64);
        EXPECT_GE(lookPossibleMatches(table.board()).size(), 10U);
    }
}

TEST(Dealing, EndsWhateverTheWeights) {
    Table table;
    table.player->lostPlays = 3;
    // Some of these weights leave too little choice: a board filled with kind 3 alone would
    // consist of lines. Dealing has to end all the same, with 64 items and a colour on just those
    // without a special action.
    for (const auto& kinds :
         std::vector<std::map<int, int>>{{}, {{3, 5}}, {{1, 5}, {2, 0}}, {{1, 0}, {2, 0}}, {{7, 1}, {8, 1}}}) {
        table.game.open(*LevelFile::read("test", Layout{DEALT, {{"monster"}}, weights(kinds)}.toConfig()), 1);
        EXPECT_EQ(table.board().items.length(), 64);
        for (const Item& item : table.board().items) {
            EXPECT_EQ(isColor(item.graphicId), item.action == ItemAction::NONE);
        }
    }
}

// Points are column first, then row. In the fence case the cell (1, 1) is blocked from above, so
// the gem at (0, 0) slides in from the left although (2, 0) holds one too. Iced gems neither fall
// nor slide.
TEST(Gravity, ItemsFallPastHolesAndSlideRoundWhatStopsThem) {
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        CellPoint from;
        CellPoint to;
    };
    const Case cases[] = {
        {"past a hole", {"1", "-", "_"}, {0, 0}, {0, 2}},
        {"round a fence, from the left first", {"1 # 2", ". _"}, {0, 0}, {1, 1}},
        {"round a ladybug, from the right if need be", {"L1 L1 1", ". _"}, {2, 0}, {1, 1}},
        {"under ice", {"1 2*", ". _"}, {0, 0}, {1, 1}},
        {"under an open hole", {"- 1", "_"}, {1, 0}, {0, 1}},
        {"never out of ice", {"1* #", "_"}, {0, 0}, {0, 0}},
    };
    for (const Case& test : cases) {
        Table table({test.rows});
        // Taken before gravity runs, because the item has to be followed to its new place and its
        // old cell may get another one.
        const Item* item = table.board().getItemByPoint(test.from);
        runGravity(table);
        EXPECT_EQ(item->getPoint(), test.to) << test.name;
    }
}

TEST(Gravity, NewItemsQueueAboveTheBoardAndSlidesWaitForFalls) {
    Table table({{"_^ # .", "_ _ #", "_"}});
    runGravity(table);
    std::vector<std::pair<int, int>> falls;
    for (const LogItem& entry : table.last(LogType::GRAVITY).items) {
        EXPECT_TRUE(entry.isNew);
        falls.emplace_back(entry.prevY, table.board().items.get(entry.id)->y);
    }
    // The lowest empty cell is served first: the item queued at row -1 lands in row 2, the next in
    // row 1 and the last in row 0. The empty cell under the fence is not in this log, since it
    // waits for the second pass at 748 ms.
    EXPECT_THAT(falls, ElementsAre(std::pair(-1, 2), std::pair(-2, 1), std::pair(-3, 0)));

    table.runUntil(0.75);
    EXPECT_THAT(table.timesOf(LogType::GRAVITY), ElementsAre(0, 748));
    EXPECT_THAT(table.last(LogType::GRAVITY).items.front().curves, ElementsAre(CellPoint{1, 0}));
}

// Empties the source and refills it twelve times, noting what comes. The second spider is held
// back while the first is on the board and appears in the very round that removes it, at i = 5.
// The two ingredients follow at 7 and 9, and none comes after the goal of 2.
TEST(Gravity, SpidersComeOneAtATimeAndBeforeIngredients) {
    Table table(
        {{}, {{"Ingredient", 1, 2}}, Value::object({{"spiderCount", 2}, {"spiderStep", 2}, {"ingredientStep", 1}})});
    LevelModel& board = table.board();
    Cell& source = *board.getCell(0, 0);
    source.ingredient = true;
    std::string spawned;
    for (int i = 0; i < 12; ++i) {
        board.removeItem(source.itemId);
        if (i == 5) {
            board.removeItem(board.getCell(1, 0)->itemId);
        }
        Item& item = board.generateItem(0, source, true);
        spawned += item.isSpider() ? 'S' : item.isIngredient() ? 'I' : '.';
        if (i == 1) {
            // Parks the first spider in the next cell. The source must let go of it, or the
            // removal at the start of the next round would take the spider away.
            board.removeItem(board.getCell(1, 0)->itemId);
            source.itemId = NO_ITEM;
            LevelModel::putItem(item, *board.getCell(1, 0));
        }
    }
    EXPECT_EQ(spawned, ".S...S.I.I..");
}

// The match empties three cells, two of them under sources of this kind. The goal asks for one
// ingredient, so the first source gives it and the second leaves its cell empty.
TEST(Gravity, ASourceOfIngredientsAloneGivesNoGemsAndNoMoreThanTheGoal) {
    Table table({{"1! 1! . 1"}, {{"Ingredient", 1, 1}}, Value::object({{"ingredientStep", 1}})});
    table.play(3, 0, LEFT);
    EXPECT_TRUE(table.board().getItem(0, 0)->isIngredient());
    EXPECT_TRUE(table.board().getCell(1, 0)->isEmpty());
}

TEST(Hints, ComeToAnIdlePlayerOnly) {
    Table table({{"1 1 . 1"}});
    table.runUntil(27);
    EXPECT_THAT(table.timesOf(LogType::HINT_MATCH), ElementsAre(2000, 14000, 26000));
    std::vector<int> columns;
    std::ranges::transform(table.last(LogType::HINT_MATCH).items, std::back_inserter(columns), &LogItem::prevX);
    EXPECT_THAT(columns, ElementsAre(0, 1, 3));

    table.open({});
    table.runUntil(1.9);
    table.swipe(2, 2, RIGHT);
    table.runUntil(5);
    // The swap at 1900 ms finds no match and is over 500 ms later, and the hint follows after 2000
    // ms of rest: 1900 + 500 + 2000 = 4400.
    EXPECT_THAT(table.timesOf(LogType::HINT_MATCH), ElementsAre(4400));
}

TEST(Shuffles, MoveOnlyWhatIsLooseAndCostNothing) {
    Table table({{"I N .* .g - - - -", "", "", "", "", "", "", ". . . . 2 . 2 2"}, {{"Dust"}}});
    const auto fixedIds = [&] {
        return std::vector{table.board().getItem(0, 0)->id, table.board().getItem(1, 0)->id,
                           table.board().getItem(2, 0)->id, table.board().getItem(3, 0)->id};
    };
    const std::vector<int> before = fixedIds();
    // The last row offered a match when the level was opened. Recolouring one of its gems takes
    // that match away before the shuffle.
    table.board().getItem(4, 7)->graphicId = 1;
    table.tap(LevelEvent::SHUFFLE_ITEMS, 0, 0);
    EXPECT_EQ(fixedIds(), before);
    // The 64 cells less four holes and the four fixed items leave 56 to move.
    EXPECT_EQ(table.last(LogType::SHUFFLE_ITEMS).items.size(), 56U);
    EXPECT_FALSE(table.board().enabled);
    EXPECT_EQ(table.game.settle(), Outcome::PLAYING);
    EXPECT_GE(table.root().state().shuffles, 1);
    EXPECT_EQ(table.session().moves, 20);
}

// Twenty colourless candies offer no match in any order, so after the shuffles the board is dealt
// anew without candies. Two gems cannot form a line of three at all, and there the board is simply
// unlocked so that a booster can still be used.
TEST(Shuffles, ABoardTheyCannotCureIsDealtAnewOrLeftToBoosters) {
    std::vector<std::string> rows(BOARD_SIZE, "- - - - - - - -");
    std::fill_n(rows.begin(), 4, "C C C C C - - -");
    Table table({rows, {{"Dust"}}});
    EXPECT_EQ(table.last(LogType::CREATE_ITEMS).items.size(), 20U);
    EXPECT_EQ(table.root().state().shuffles, 11);
    EXPECT_TRUE(table.board().enabled);
    EXPECT_FALSE(std::ranges::any_of(table.board().items, &Item::isColorer));

    rows.assign(BOARD_SIZE, "- - - - - - - -");
    rows[0] = "1 2 - - - - - -";
    table.open({rows});
    EXPECT_EQ(table.root().state().shuffles, 11);
    EXPECT_TRUE(table.board().enabled);
    table.select(Regime::REMOVE_ITEM);
    table.tap(LevelEvent::BOOSTER_REMOVE_ITEM, 0, 0);
    EXPECT_EQ(table.board().items.length(), 1);
}

} // namespace

} // namespace vavar::match3
