/*
 * Sends taps, swipes and drags from a simulated finger to a full board and reads the effect from
 * the model, the current selection and the views. The fixture opens the sample "shapes", and the
 * cells named in its tests depend on that layout. Two tests at the end do without the fixture and
 * check the board's placement and its border.
 */
#include "gamePrototype/modules/level/view/BorderTiles.h"
#include "support/board/TestBoard.h"

namespace vavar::match3 {
namespace {

class BoardInput : public testing::Test {
protected:
    BoardInput() { board.open("shapes"); }

    // Goes from the cell to the model's item and by its id to the view, so the cell must hold an
    // item. After a swap the same cell leads to another view.
    static BaseItem* viewAt(CellPoint cell) {
        return TestBoard::view().getItem(TestBoard::model().getItemByPoint(cell)->id);
    }
    static BaseItem* selected() { return TestBoard::mediator().currentItem(); }

    /// The distance is in stage units.
    void drag(CellPoint cell, Point distance) {
        const Point start = board.finger.placeOf(cell);
        // The scale factor turns stage units into window units, so the thresholds tested do not
        // depend on the window's size.
        board.stage.drag(start, start + distance * board.stage.stage().toWindow().a, 1);
    }

    TestBoard board;
};

TEST_F(BoardInput, ATapSelectsAndATapOnANeighbourSwaps) {
    board.finger.tap({4, 4});
    EXPECT_EQ(selected(), viewAt({4, 4}));
    board.finger.tap({4, 4});
    EXPECT_EQ(selected(), nullptr);

    board.finger.tap({0, 1});
    // (0, 1) and (1, 0) touch only at a corner, so this tap moves the selection. The next one, (1,
    // 1), shares an edge with (1, 0) and swaps instead.
    board.finger.tap({1, 0});
    EXPECT_EQ(selected(), viewAt({1, 0})) << "a diagonal is no neighbour";
    board.finger.tap({1, 1});
    EXPECT_EQ(selected(), nullptr);
    board.finger.tap({5, 5});
    EXPECT_EQ(selected(), nullptr) << "the board is busy";

    board.finger.awaitTurn();
    EXPECT_EQ(board.session().moves, 9);
    EXPECT_THAT(board.sounds, testing::IsSupersetOf({"Slide", "Pop", "Match_1"}));
}

TEST_F(BoardInput, ASwipeNeedsMoreThanFortyUnitsAndPrefersTheHorizontal) {
    // The reference follows the item, not the cell, so getPoint() tells where the item went.
    const Item& item = *board.model().getItem(3, 3);
    drag({3, 3}, {39.5, -39.5});
    EXPECT_EQ(item.getPoint(), (CellPoint{3, 3}));
    // The horizontal part wins once it passes 40, even though the vertical one is longer: -41
    // against 60 moves the item left to (2, 3).
    drag({3, 3}, {-41, 60});
    EXPECT_EQ(item.getPoint(), (CellPoint{2, 3}));

    const BaseItem* view = viewAt({2, 3});
    // The last child is drawn on top.
    EXPECT_EQ(view->parent()->children().back(), view) << "it passes over its partner";
}

TEST_F(BoardInput, IceTakesNeitherTapNorSwipeNorTheBird) {
    const int logs = board.model().logger.length();
    board.finger.tap({0, 7});
    EXPECT_EQ(selected(), nullptr);
    board.finger.swipe({{0, 7}, Direction::RIGHT});
    board.root().updateGUI(Boosters::MAGNIT_ID);
    board.finger.tap({0, 7});
    board.finger.swipe({{0, 7}, Direction::RIGHT});
    // An unchanged log shows that none of the four attempts did anything, and the regime below
    // shows that the booster is still waiting for a target.
    EXPECT_EQ(board.model().logger.length(), logs);
    EXPECT_EQ(board.model().regime, Regime::MAGNIT);
}

TEST_F(BoardInput, TheBoardFollowsAResizeInMidPlay) {
    board.finger.swipe({{1, 0}, Direction::BOTTOM});
    board.stage.runFrames(20);
    // The swap is still under way after 20 frames, so the resize reaches views in motion.
    board.stage.resize({960, 540});
    board.finger.awaitTurn();

    const Point middle = (board.finger.placeOf({0, 0}) + board.finger.placeOf({7, 7})) * 0.5;
    // Half of 960 by 540 is (480, 270), and the midpoint of two opposite corner cells must lie
    // there.
    EXPECT_LT((middle - Point{480, 270}).length(), 1.5);
    EXPECT_EQ(board.frame.overPlaceholder()->position(), board.view().position());
    Bot bot(Bot::Style::GREEDY, 1);
    EXPECT_TRUE(board.finger.playTurn(bot));
}

TEST(BoardPlacement, CentresTheBoardUnlessALandscapeAreaIsNarrow) {
    constexpr Size BOARD{616, 616};
    // Centring gives (1024 - 616) / 2 = 204 and (768 - 616) / 2 = 76. For 800 by 700 it would give
    // 92 and 42, but the corner expected there is (204, 140). Halves are cut: 1155.6 leads to
    // 269.8 and so to 269.
    EXPECT_EQ(LevelMediator::placement({1024, 768}, BOARD, false), (Point{204, 76}));
    EXPECT_EQ(LevelMediator::placement({800, 700}, BOARD, false), (Point{204, 140}));
    EXPECT_EQ(LevelMediator::placement({1155.6, 650}, BOARD, false), (Point{269, 17}));
    EXPECT_EQ(LevelMediator::placement({650, 1155.6}, BOARD, true), (Point{17, 269}));
}

TEST(BoardBorder, FollowsTheHolesInTheLevelsColour) {
    TestBoard board;
    board.open("obstacles");
    const std::pair<CellPoint, std::optional<int>> codes[]{{{1, 0}, 1}, {{6, 0}, 2},  {{7, 7}, 3}, {{0, 7}, 4},
                                                           {{4, 1}, 0}, {{3, 3}, 24}, {{7, 4}, 8}, {{0, 0}, {}}};
    for (const auto& [cell, code] : codes) {
        EXPECT_EQ(getCellType(board.model(), cell), code) << cell.x << " " << cell.y;
    }

    // The point lies 3.5 units above the board's upper edge, within the border. It passes through
    // stage coordinates to window pixels, which colorAt reads.
    const Point edge = board.stage.stage().toWindow().map(board.view().localToGlobal({300, -3.5}));
    EXPECT_THAT(board.stage.colorAt(static_cast<int>(edge.x), static_cast<int>(edge.y)), vavar::isColor(0xF0A3A6));
}

} // namespace
} // namespace vavar::match3
