/*
 * Checks that the views show what the model holds, over whole games and after single boosters.
 * expectBoardShown is the centre: it walks through the items and cells and derives the expected
 * timelines, sequences and labels from the model. It describes a board at rest, so callers first
 * wait for the turn and then for AFTERGLOW. Further tests close levels in the middle of animations
 * and compare the number of live objects.
 */
#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/item/AlienItem.h"
#include "jiv/JivClip.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Package.h"
#include "runtime/text/TextField.h"
#include "support/board/TestBoard.h"

namespace vavar::match3 {
namespace {

using testing::AnyOf;
using testing::StartsWith;

/// Long enough for the slowest of the animations that outlast a move.
constexpr Seconds AFTERGLOW = 0.7;

/// A still item may be fidgeting or jumping for a hint, but only in its own look.
testing::Matcher<std::string> lookOf(const Item& item, const Cell& cell) {
    // The order of the tests is the order of precedence: ice changes the look of a gray item as
    // well, and a gray item is not judged by its grade.
    if (cell.isFrozen()) {
        return item.grayed ? AnyOf("Bad_Jelle", "Bad_Jelle_Idle_1") : AnyOf("Jelle", "Jelle_Idle_1");
    }
    if (item.grayed) {
        return AnyOf("Bad", "Bad_Idle_1");
    }
    if (item.isGrader()) {
        const std::string grade = fmt::format("L{}_", item.grade);
        return AnyOf(grade + "Stop", grade + "Idle_1", grade + "Jump");
    }
    return AnyOf("Stop", StartsWith("Idle_"), "Jump");
}

std::string timelineOf(const Item& item) {
    if (item.isGrader() || item.isSpider()) {
        return item.isGrader() ? "Nut" : "Spider";
    }
    // A graphicId of 0 adds no number, so a colorer reads "Candy", while a gem with 3 reads
    // "Color3".
    return (item.isColorer() ? "Candy" : "Color") + (item.graphicId > 0 ? std::to_string(item.graphicId) : "");
}

void expectItemShown(const Item& item) {
    SCOPED_TRACE(fmt::format("the item at {} {}", item.x, item.y));
    const BaseItem* view = TestBoard::view().getItem(item.id);
    ASSERT_TRUE(view && TestBoard::view().contains(view));
    // At rest an item must stand on its cell's corner; the tolerance only absorbs rounding.
    EXPECT_LT((view->position() - cornerOf(item.getPoint())).length(), 1e-6);
    EXPECT_EQ(view->alpha(), 1);

    const auto* alien = as<const AlienItem>(view);
    // Ingredients, and no other items, have a view that is not an AlienItem.
    ASSERT_EQ(alien == nullptr, item.isIngredient());
    if (alien) {
        EXPECT_EQ(alien->timelineName(), timelineOf(item));
        EXPECT_THAT(alien->clip().sequence(), lookOf(item, TestBoard::model().cellOf(item)));
        // The label shows one more than the counter and stays empty at 0: a count of 2 reads "3".
        EXPECT_EQ(alien->counterLabel().text(), item.count ? std::to_string(item.count + 1) : "");
    }
}

/// The step in the name of the clip's sequence, such as "L2"; empty without a clip.
std::string stepOf(const JivClip* clip) {
    // Without an underscore find() returns npos and substr keeps the whole name, so "L7" stays
    // "L7".
    return clip ? clip->sequence().substr(0, clip->sequence().find('_')) : "";
}

void expectCellShown(const Cell& cell) {
    SCOPED_TRACE(fmt::format("the cell {} {}", cell.indexX, cell.indexY));
    const auto stepIf = [](bool present, int step) { return present ? fmt::format("L{}", step) : ""; };
    const CellView& view = *TestBoard::view().getCell(cell.getPoint());
    // Steps rise as the model's values fall: an obstacle of value 2 shows L1 and one of value 1
    // shows L2. Dust goes from L0 at level 2 to L1 at level 1.
    EXPECT_EQ(stepOf(view.obstacle()), stepIf(cell.isObstacle(), 3 - cell.value));
    EXPECT_EQ(stepOf(view.dust()), stepIf(cell.dustLevel > 0, 2 - cell.dustLevel));
    EXPECT_EQ(view.iceCrust() != nullptr, cell.isFrozen() && cell.value > 1);
    if (cell.blockCounter > 0) {
        // A counter of 3 shows as L4; at 0 both L1 and L0 are accepted.
        EXPECT_THAT(stepOf(view.tree()), AnyOf(stepIf(true, cell.counter + 1), stepIf(cell.counter == 0, 0)));
    }
}

void expectBoardShown() {
    const LevelModel& model = TestBoard::model();
    // The totals catch views left over from removed items, which the loop over the model's items
    // would never visit.
    EXPECT_EQ(TestBoard::view().numItems(), model.items.length());
    EXPECT_EQ(TestBoard::view().counterContainer().numChildren(),
              std::ranges::count(model.items, ItemType::NORMAL, &Item::type));
    std::ranges::for_each(model.items, expectItemShown);
    for (const Cell* cell : model.cells()) {
        expectCellShown(*cell);
    }
}

// Plays the same sample with the same seed and bot style, but without a board on a stage, as the
// reference for the score.
int scoreWithoutViews(std::string_view sample, std::uint64_t seed) {
    HeadlessGame game(*loadModuleConfig());
    Bot bot(Bot::Style::GREEDY, seed);
    game.open(sampleBoard(sample), seed);
    game.playOut(bot);
    return game.session().currentScore;
}

struct Play {
    const char* sample;
    std::uint64_t seed;
    /// What the play is there to show.
    std::vector<LogType> logs;
};

class WholePlay : public testing::TestWithParam<Play> {};

TEST_P(WholePlay, ShowsTheModelAtEveryQuietPointAndDoesNotChangeTheGame) {
    const auto& [sample, seed, logs] = GetParam();
    const int expectedScore = scoreWithoutViews(sample, seed);

    TestBoard board;
    Owner watcher;
    int mostDrawCalls = 0;
    Bot bot(Bot::Style::GREEDY, seed);
    board.open(sample, seed);
    board.stage.frameDone.add(
        {&watcher, [&](const FrameCost& frame) { mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls); }});

    // Stops at the first turn that fails, since later turns would mostly repeat the same
    // complaint.
    while (!HasFailure() && board.finger.playTurn(bot)) {
        board.finger.awaitTurn();
        board.stage.run(AFTERGLOW);
        expectBoardShown();
    }
    // An equal score shows that the views neither changed the course of the game nor used up its
    // random numbers.
    EXPECT_EQ(board.session().currentScore, expectedScore);
    EXPECT_LE(mostDrawCalls, 15) << "the HUD needs the rest of the thirty";
    // Makes sure that the play really met the events it was chosen for; otherwise it could pass
    // without showing them.
    for (const LogType type : logs) {
        EXPECT_GT(std::ranges::count(board.model().logger, type, &Log::type), 0) << nameOf(type);
    }

    board.stage.run(4);
    EXPECT_FALSE(board.mediator().animator().busy());
    EXPECT_EQ(board.frame.overPlaceholder()->numChildren(), 0);
}

using enum LogType;

// Each seed is tied to the events listed with it, so a change in the rules or in the order of
// random draws may call for other seeds. The sample and seed form the test's name, such as
// obstacles_1, and each pair must therefore be unique.
INSTANTIATE_TEST_SUITE_P(Boards, WholePlay,
                         testing::Values(Play{"obstacles", 1, {BLOCK_CHANGE, CHANGE_FROZEN, GRAY_DROP}},
                                         Play{"obstacles", 2, {BLOCK_CHANGE, CHANGE_FROZEN}},
                                         Play{"specials", 1, {GRADE_CHANGE, COLOR_CHANGE}},
                                         Play{"specials", 2, {GRAY_DROP}},
                                         Play{"orchard", 1, {TREE_ITEMS_FLY, SUPER_FLY, SHOW_STAR_FX}},
                                         Play{"cramped", 1, {SHUFFLE_ITEMS, REMOVE_INGREDIENTS}}),
                         [](const auto& play) { return fmt::format("{}_{}", play.param.sample, play.param.seed); });

TEST(BoardViews, FollowEveryBooster) {
    TestBoard board;
    board.open("obstacles");
    const auto use = [&](std::string_view booster, std::optional<CellPoint> target, LogType expected) {
        SCOPED_TRACE(nameOf(expected));
        // The old length is the index of the first new entry, which must be the booster's own;
        // what it sets off comes later.
        const int logsBefore = board.model().logger.length();
        board.root().updateGUI(booster);
        if (target) {
            board.finger.tap(*target);
        }
        ASSERT_GT(board.model().logger.length(), logsBefore);
        EXPECT_EQ(board.model().logger.get(logsBefore)->type, expected);
        board.finger.awaitTurn();
        board.stage.run(AFTERGLOW);
        expectBoardShown();
    };
    // The four uses follow one another on the same board, so each target is as the earlier ones
    // left it, and their order matters.
    use(Boosters::REMOVE_ITEM_ID, CellPoint{6, 2}, BLOCK_CHANGE);
    use(Boosters::REMOVE_ITEM_ID, CellPoint{1, 2}, BLOCK_CHANGE);
    use(Boosters::REMOVE_ITEM_ID, CellPoint{5, 1}, CHANGE_FROZEN);
    use(Boosters::REMOVE_ITEM_ID, CellPoint{3, 0}, REMOVE_ITEM);

    board.open("shapes");
    use(Boosters::ADD_COUNTER_ID, std::nullopt, ADD_COUNTER);
    use(Boosters::MAGNIT_ID, CellPoint{1, 0}, MAGNIT);
}

TEST(BoardViews, FollowANewDealOfABoardThatNoShuffleCures) {
    TestBoard board;
    board.open("sweets");
    // Confirms that opening really dealt new items; without that the comparison below would prove
    // nothing about it.
    ASSERT_GT(std::ranges::count(board.model().logger, CREATE_ITEMS, &Log::type), 0);
    board.stage.run(AFTERGLOW);
    expectBoardShown();
}

TEST(BoardViews, CloseCleanlyAtAnyMomentOfACascade) {
    TestBoard board;
    const auto playAndClose = [&](int frames) {
        board.open("shapes");
        board.finger.swipe({{2, 3}, Direction::BOTTOM});
        board.stage.runFrames(frames);
        board.root().closeLevel();
        // Cleared after closing, so that only sounds started by a closed level remain to be
        // caught.
        board.sounds.clear();
        board.stage.run(2.5);
        EXPECT_THAT(board.sounds, testing::IsEmpty());
        EXPECT_EQ(board.frame.overPlaceholder()->numChildren(), 0);
    };

    // The first round creates whatever is made once and then kept, so the count taken after it is
    // a fair baseline.
    playAndClose(60);
    const std::size_t objects = Object::liveCount();
    // Tries 25 moments, from frame 0 to frame 168.
    for (int frames = 0; frames < 170; frames += 7) {
        playAndClose(frames);
        ASSERT_EQ(Object::liveCount(), objects) << "closed after " << frames << " frames";
    }
}

TEST(BoardViews, CloseCleanlyWhileFruitAndBonusStarsFly) {
    TestBoard board;
    std::optional<std::size_t> objects;
    for (const LogType moment : {TREE_ITEMS_FLY, SUPER_FLY}) {
        Bot bot(Bot::Style::GREEDY, 1);
        const auto reached = [&] { return std::ranges::count(board.model().logger, moment, &Log::type) > 0; };
        board.open("orchard");
        while (!reached()) {
            ASSERT_TRUE(board.finger.playTurn(bot));
            // Stops in the middle of the turn as soon as the event is logged, or else when the
            // board is ready for another turn.
            board.stage.runUntil([&] { return reached() || board.session().enabled; });
        }
        board.stage.runFrames(25);
        EXPECT_GT(board.frame.overPlaceholder()->numChildren(), 0);
        board.root().closeLevel();
        board.stage.run(2.5);
        // In the first round there is no earlier count and the value is compared with itself; the
        // second round is the one that can reveal a leak.
        EXPECT_EQ(Object::liveCount(), objects.value_or(Object::liveCount()));
        objects = Object::liveCount();
    }
}

} // namespace
} // namespace vavar::match3
