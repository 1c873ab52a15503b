/*
 * Checks the search for matches and for possible moves, then the fall times and the places of the
 * goal icons. The searches run on a settled board whose items and cells are changed directly, with
 * no time passing in between. The filler holds no colour 1, so items painted in it are the sole
 * source of matches.
 */
#include "Table.h"

#include "gamePrototype/modules/level/model/cons/GameConstants.h"
#include "gamePrototype/modules/level/service/MatchSearch.h"

namespace vavar::match3 {

namespace {

using enum Direction;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The settled filler board, with some of its items painted over.
struct Board {
    // Painting sets the colour alone; ids and places stay as they were once the table had settled.
    explicit Board(const std::vector<CellPoint>& painted, int color = 1) {
        for (const CellPoint point : painted) {
            at(point).graphicId = color;
        }
    }

    Item& at(CellPoint point) { return *table.board().getItemByPoint(point); }

    std::vector<int> ids(const std::vector<CellPoint>& points) {
        std::vector<int> found;
        found.reserve(points.size());
        for (const CellPoint point : points) {
            found.push_back(at(point).id);
        }
        return found;
    }

    Table table{Layout{}};
};

TEST(Search, LinesBecomeTheFirstShapeThatFitsThem) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a table, in the order it reads best
    struct Case {
        std::string name;
        std::vector<CellPoint> painted;
        // Its id is passed as `replaceIds` and expected back as the match's main item.
        CellPoint moved;
        Direction type;
        /// In the order of the shape's row.
        std::vector<CellPoint> items;
        // Can differ from the number of items: the four with a pair lists six items and has length
        // 5.
        int length;
    };
    // Here y grows downwards. A leg is listed from its far end up to the corner and then along the
    // row, while the cross gives its row first and then the items above and below.
    const Case cases[] = {
        {"a lone three", {{0, 0}, {1, 0}, {2, 0}}, {1, 0}, HORIZONTAL, {{0, 0}, {1, 0}, {2, 0}}, 3},
        {"a three with a leg down its left end",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
         {1, 0},
         ANGLE,
         {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}},
         5},
        // The shape's own main item would be the corner; the moved one is kept.
        {"a four with a pair down its left end",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}},
         {3, 0},
         ANGLE,
         {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}},
         5},
        {"a cross, found from its row",
         {{4, 2}, {4, 3}, {4, 4}, {3, 3}, {5, 3}},
         {4, 3},
         ANGLE,
         {{3, 3}, {4, 3}, {5, 3}, {4, 2}, {4, 4}},
         5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Board board(test.painted);
        const std::vector<int> moved{board.at(test.moved).id};
        const std::vector<Match> matches = lookMatches(board.table.board(), {.max = 8, .replaceIds = moved});
        ASSERT_EQ(matches.size(), 1U);
        EXPECT_EQ(matches[0].type, test.type);
        EXPECT_EQ(matches[0].items, board.ids(test.items));
        EXPECT_EQ(matches[0].length, test.length);
        EXPECT_EQ(matches[0].mainId, moved[0]);
    }
}

TEST(Search, ALineTooLongForTheQueryGivesItsLastItems) {
    // Seven in a row against a maximum of 5 leaves x from 2 to 6. No item is given as moved, so
    // the main one need only be part of the match.
    Board board({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}});
    const std::vector<Match> matches =
        lookMatches(board.table.board(), {.min = 5, .max = 5, .useExclude = false, .searchAngle = false});
    ASSERT_EQ(matches.size(), 1U);
    EXPECT_EQ(matches[0].items, board.ids({{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    EXPECT_TRUE(matches[0].contains(matches[0].mainId));
}

TEST(Search, PossibleMovesGoByTheItemsOwnPlacesAndSkipWhatCannotMove) {
    // The filler's one spare move: the gem at (4, 7) slides right beside the pair at (6, 7) and (7, 7).
    Table table{Layout{}};
    LevelModel& board = table.board();
    Item& slider = *board.getItemByPoint({4, 7});
    const std::vector<Match> moves = lookPossibleMatches(board);
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0].type, HORIZONTAL);
    EXPECT_EQ(moves[0].items,
              (std::vector{slider.id, board.getItemByPoint({6, 7})->id, board.getItemByPoint({7, 7})->id}));

    // With the cells' references to their items taken away, the move must still be found from the
    // items' own coordinates. The second loop puts the references back by the same index.
    std::vector<int> references;
    for (Cell* cell : board.cells()) {
        references.push_back(std::exchange(cell->itemId, NO_ITEM));
    }
    EXPECT_EQ(lookPossibleMatches(board).size(), 1U);
    for (std::size_t i = 0; i < references.size(); ++i) {
        board.cells()[i]->itemId = references[i];
    }

    // Each obstacle but the last is undone before the next, so that every check rests on one
    // cause.
    slider.frozen = true;
    EXPECT_THAT(lookPossibleMatches(board), IsEmpty());
    slider.frozen = false;
    slider.type = ItemType::INGREDIENT;
    EXPECT_THAT(lookPossibleMatches(board), IsEmpty());
    slider.type = ItemType::NORMAL;
    board.cellOf(slider).type = CellType::FROZEN;
    EXPECT_THAT(lookPossibleMatches(board), IsEmpty());
}

TEST(Search, FallTimesAndTheirEasingFollowTheRootOfTheDistance) {
    ASSERT_EQ(GameConstants::gravityMapper.size(), 100U);
    // The seconds are the root of cells / 10: 10 cells take 1 and 40 take 2. The function and the
    // table must both match exactly.
    const std::pair<int, double> times[] = {
        {0, 0},  {1, 0.31622776601683794}, {2, 0.4472135954999579}, {8, 0.8944271909999159}, {10, 1}, {40, 2},
        {90, 3}, {99, 3.146426544510455}};
    for (const auto& [cells, seconds] : times) {
        EXPECT_EQ(GameConstants::getGravityTime(cells), seconds) << cells;
        EXPECT_EQ(GameConstants::gravityMapper[static_cast<std::size_t>(cells)], seconds) << cells;
    }
    // The easing squares the time, which undoes the root: 0.5 gives 0.25.
    EXPECT_EQ(GameConstants::gravity(0.5), 0.25);
    EXPECT_EQ(GameConstants::gravity(1), 1);
}

TEST(Dealing, PlacesTheGoalIconsInTheGoalsOrder) {
    // Each further goal puts its icon 100 lower. The order inside the container is left open.
    Table table({{}, {{"monster", 3}, {"monster", 6}}});
    EXPECT_THAT(table.board().globalTargetPoints,
                UnorderedElementsAre(std::pair(std::pair(TasksType::MONSTER, 3), Point{40, 0}),
                                     std::pair(std::pair(TasksType::MONSTER, 6), Point{40, 100})));
}

} // namespace

} // namespace vavar::match3
