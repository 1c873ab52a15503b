/*
 * Checks how a single item view behaves over time: which animation may interrupt which, when the
 * counter label changes, and which of two movements wins. A test builds a view with show(), sends
 * it requests and lets the stage's clock run before it reads the clip, label or position.
 * playAnimation answers false when the view refuses, and many checks rest on that answer. The last
 * test compares the packaged clips with the sequence names that the views use.
 */
#include "gamePrototype/modules/level/view/MonsterClip.h"
#include "gamePrototype/modules/level/view/item/AlienItem.h"
#include "runtime/text/TextField.h"
#include "support/board/TestBoard.h"

namespace vavar::match3 {
namespace {

class ItemViews : public testing::Test {
protected:
    // The item belongs to no board model, so nothing but the calls in the test changes the view.
    // The action is set after the colour has been generated.
    Ref<AlienItem> show(ItemAction action, int color = NO_COLOR) {
        Item item = LevelModel::generateColorItem(color);
        item.action = action;
        auto view = board.stage.add<AlienItem>();
        view->init(item, board.stage.stage());
        return view;
    }

    TestBoard board;
};

TEST_F(ItemViews, AGrayGemStaysGrayUnderFruitAndOnlyFidgetsOrVanishes) {
    const auto gem = show(ItemAction::NONE, 2);
    gem->setGray();
    // The colour changes the timeline but must not bring back the normal look, so the clip shows
    // "Bad" within "Color5".
    gem->updateColor(5);
    EXPECT_EQ(gem->timelineName(), "Color5");
    EXPECT_EQ(gem->clip().sequence(), "Bad");
    for (const auto refused : {AlienItem::FALL, AlienItem::LAND, AlienItem::JUMP}) {
        EXPECT_FALSE(gem->playAnimation(refused));
    }
    EXPECT_TRUE(gem->playAnimation(RANDOM_IDLE));
    EXPECT_TRUE(gem->playAnimation(AlienItem::OUT));
    // Once a gem has begun to vanish, even the idle animation it accepted before is refused.
    EXPECT_FALSE(gem->playAnimation(RANDOM_IDLE));
}

TEST_F(ItemViews, ANutKeepsItsGradeThroughAFallAndVanishesOnlyWhenRipe) {
    const auto nut = show(ItemAction::GRADER);
    nut->updateGrade(1);
    nut->playAnimation(AlienItem::FALL);
    board.stage.run(1);
    // A fall has no end of its own: a second later the clip is still in it, and only LAND brings
    // the nut back to its resting sequence. The prefix L1 is the grade.
    EXPECT_EQ(nut->clip().sequence(), "L1_Fall");
    nut->playAnimation(AlienItem::LAND);
    board.stage.run(1);
    EXPECT_EQ(nut->clip().sequence(), "L1_Stop");

    // Grade 1 is not ripe, so the request is refused; grade 2 lets it pass.
    EXPECT_FALSE(nut->playAnimation(AlienItem::OUT));
    nut->updateGrade(2);
    EXPECT_TRUE(nut->playAnimation(AlienItem::OUT));
}

TEST_F(ItemViews, NothingButVanishingCutsAJumpShort) {
    const auto gem = show(ItemAction::NONE, 1);
    gem->setSelection();
    // The selection has just set the gem in motion, and an idle animation must not replace that.
    EXPECT_FALSE(gem->playAnimation(RANDOM_IDLE));
    board.stage.run(1);
    EXPECT_TRUE(gem->playAnimation(AlienItem::JUMP));
    // No time passes between the two calls, so this one cuts off a jump that has only begun.
    EXPECT_TRUE(gem->playAnimation(AlienItem::OUT));
}

TEST_F(ItemViews, ALateLabelNeverShowsAnOutdatedCounter) {
    const auto gem = show(ItemAction::NONE, 1);
    gem->updateCounter(2);
    // The value changes at once, while the label follows between 0.4 and 0.6 seconds later. It
    // shows one more than the counter: 2 reads "3".
    EXPECT_EQ(gem->getCurrentCounterValue(), 2);
    board.stage.run(0.4);
    EXPECT_FALSE(gem->counterLabel().visible());
    board.stage.run(0.2);
    EXPECT_EQ(gem->counterLabel().text(), "3");

    // The first update would lead to a label of "2". The second follows at once, so after a second
    // the label must read 4 + 1 = 5, with nothing left over from the first.
    gem->updateCounter(1);
    gem->updateCounter(4, false);
    board.stage.run(1);
    EXPECT_EQ(gem->counterLabel().text(), "5");
}

TEST_F(ItemViews, TheLastMoveOrderedDecidesWhereAnItemEnds) {
    const auto gem = show(ItemAction::NONE, 1);
    // Left alone, the fall would end after 0.3 + 0.8 = 1.1 seconds, long after the slide's 0.25,
    // and would have the last word on the position. The run of 2 seconds covers both.
    gem->fall({.end = {0, 500}, .delay = 0.3, .time = 0.8}, nullptr);
    gem->slideTo({77, 154}, 0.25);
    board.stage.run(2);
    EXPECT_EQ(gem->position(), (Point{77, 154}));
}

// A clip that lacks a sequence only resets itself, so nothing else would tell.
TEST_F(ItemViews, ThePackageHasEverySequenceThatTheViewsAskFor) {
    // The clip may have more sequences than those listed; only a missing one fails.
    const auto expectAll = [](std::string_view timeline, const std::vector<std::string>& sequences) {
        EXPECT_THAT(makeMonsterClip(timeline)->getSequences(), testing::IsSupersetOf(sequences)) << timeline;
    };
    // Builds the names step by step: steps(0, 1, {"_Stop", "_Jump"}) gives L0_Stop, L0_Jump,
    // L1_Stop, L1_Jump. An empty suffix leaves the bare L1, L2 and so on.
    const auto steps = [](int first, int last, const std::vector<std::string>& suffixes) {
        std::vector<std::string> names;
        for (int step = first; step <= last; ++step) {
            for (const std::string& suffix : suffixes) {
                names.push_back(fmt::format("L{}{}", step, suffix));
            }
        }
        return names;
    };
    const std::vector<std::string> everyItem{"Stop", "Jump", "Out", "Jelle", "Jelle_Idle_1", "Jelle_Out"};
    const std::vector<std::string> lively{"Fall", "Land", "Idle_1", "Idle_2", "Idle_3"};

    for (const auto gem : Monsters::COLORS) {
        expectAll(gem, everyItem);
        expectAll(gem, lively);
        // Of all the timelines, the gray look is required only of the colours.
        expectAll(gem, {"Bad", "Bad_Idle_1", "Bad_Jelle", "Bad_Jelle_Idle_1"});
    }
    for (const auto candy : Monsters::CANDIES) {
        expectAll(candy, everyItem);
        expectAll(candy, {"Idle_1"});
    }
    expectAll(Monsters::SPIDER, everyItem);
    expectAll(Monsters::SPIDER, lively);
    expectAll(Monsters::GRADER, everyItem);
    expectAll(Monsters::GRADER, steps(0, 2, {"_Stop", "_Jump", "_Fall", "_Land", "_Idle_1"}));
    expectAll(Monsters::DUST, steps(0, 1, {"_Stop", "_Transformation"}));
    expectAll(Monsters::BLOCK, steps(0, 2, {"_Stop", "_Transformation", "_Idle_1"}));
    expectAll(Monsters::LADY_BUG, steps(0, 2, {"_Stop", "_Transformation", "_Idle_1", "_Idle_2", "_Idle_3"}));
    expectAll(Monsters::TREE, steps(1, 11, {""}));
}

} // namespace
} // namespace vavar::match3
