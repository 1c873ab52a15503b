/*
 * Builds small reels from walker timelines, puts them on a test stage and moves their clock by
 * hand. The timelines run at ten frames a second, so one FRAME of time is one frame of the reel,
 * and config.frames[n - 1] describes frame n. What a reel did is then read from its current frame,
 * from the events it dispatched or from colours on the stage.
 */
#include "jiv/JivReel.h"

#include "Timelines.h"
#include "runtime/base/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using Kind = FrameAction::Kind;

constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

/// Stands in for a part, and counts the frames that are drawn with it.
class DrawCounter final : public Quad {
public:
    DrawCounter() : Quad(1, 1) {}
    // The value is dropped and only the call counts: a reel that draws a frame hands its replacer
    // the alpha of the part.
    void setAlpha(double) override { ++draws; }

    int draws = 0;
};

// Is an Owner too, so that listeners and the sound player can be bound to the running test with
// {this, ...}.
class JivReelTest : public testing::Test, public Owner {
protected:
    // The scale goes to the timeline and enlarges places and sizes alike: with 2, a 10 x 10 square
    // placed at (10, 10) covers 10 to 30 on both axes.
    Ref<JivReel> show(TimelineConfig config, double scale = 1) {
        return stage.add<JivReel>(make<Timeline>(std::move(config), scale), JivReel::OWN_FRAME_RATE, false);
    }

    // Gives the frame number after each single-frame advance. With `watched`, the clock of `reel`
    // still moves, but the numbers are read from the other reel, such as one nested in it.
    static std::vector<int> step(JivReel& reel, int count, const JivReel* watched = nullptr) {
        std::vector<int> frames;
        for (; count > 0; --count) {
            reel.advanceTime(FRAME);
            frames.push_back((watched ? *watched : reel).currentFrame());
        }
        return frames;
    }

    TestStage stage{{120, 60}};
};

TEST_F(JivReelTest, ALateClockRunsEveryFrameButDrawsOnce) {
    TimelineConfig config = walker(9);
    // This is frame 3, which the jump below passes without drawing it. Its event has to be heard
    // all the same.
    config.frames[2].actions = {{Kind::dispatchEvent, {"step", "", "", "left"}}};
    const auto reel = show(config);
    const auto counter = make<DrawCounter>();
    std::string data;
    reel->setReplacer("body", counter);
    reel->addEventListener("step", {this, [&data](JivEvent& event) { data += event.data(); }});
    reel->play();

    // Five frames of time lead from frame 1 to 6. The frames between are run but not drawn, so the
    // counter sees one call.
    reel->advanceTime(5 * FRAME);
    EXPECT_EQ(reel->currentFrame(), 6);
    EXPECT_EQ(counter->draws, 1);
    EXPECT_EQ(data, "left");

    reel->setSkipFrames(false);
    // With skipping off, three frames of time still move the reel by one frame, from 6 to 7.
    reel->advanceTime(3 * FRAME);
    EXPECT_EQ(reel->currentFrame(), 7);
}

TEST_F(JivReelTest, JumpsByNumberAndLabelAndRunsBackwards) {
    const auto reel = show(walker(8, {{"A", 2, 5}}));
    reel->setReverse(true);
    reel->setSequence("A");
    // Sequence "A" covers frames 2 to 5, so running backwards wraps from 2 to 5 and not to 8.
    EXPECT_THAT(step(*reel, 4), ElementsAre(3, 2, 5, 4));
    reel->playAtFrame("7");
    EXPECT_THAT(step(*reel, 1), ElementsAre(6)) << "a jump out of the sequence clears it";
    // A number past the end is cut to the last frame, here 8.
    reel->stopAtFrame(99);
    EXPECT_THAT(step(*reel, 1), ElementsAre(8));
    EXPECT_THAT([&] { reel->playAtFrame("B"); }, testing::ThrowsMessage<Error>("Frame label B not found"));
    // A label leads to the first frame of its sequence, 2, even in reverse, and a rate of 0 then
    // holds the reel there.
    reel->playAtFrame("A");
    reel->setFps(0);
    EXPECT_THAT(step(*reel, 1), ElementsAre(2));
    EXPECT_EQ(reel->currentSequence(), "A");
}

TEST_F(JivReelTest, ObeysFrameActions) {
    TimelineConfig config = walker(6, {{"End", 4, 6}});
    config.frames[1].actions = {{Kind::gotoAndPlay, {"End"}}};
    config.frames[4] = {.actions = {{Kind::stop}, {Kind::dispatchEvent, {"jivPlaySound"}}}, .sound = "pop"};
    std::string played;
    Timeline::setSoundPlayer({this, [&played](std::string_view name) { played = name; }});
    const auto reel = show(config);
    reel->play();
    // The first step enters frame 2, whose action jumps on to 4. The second enters 5, which stops
    // the reel and plays its sound, and the third finds it stopped.
    EXPECT_THAT(step(*reel, 3), ElementsAre(4, 5, 5));
    EXPECT_EQ(played, "pop");
    // Frame 5 still carries its stop action, so playing from there leaves the reel stopped.
    reel->play();
    EXPECT_FALSE(reel->inPlay());
}

TEST_F(JivReelTest, CutsOffActionsThatCallEachOtherWithoutEnd) {
    TimelineConfig config = walker(3);
    // Frames 2 and 3 send the reel to each other, so without a limit the call of playAtFrame(2)
    // would never return.
    config.frames[1].actions = {{Kind::stop}, {Kind::gotoAndPlay, {"3"}}};
    config.frames[2].actions = {{Kind::stop}, {Kind::gotoAndPlay, {"2"}}};
    const LogCapture log;
    show(config)->playAtFrame(2);
    EXPECT_TRUE(log.contains("without end"));
}

TEST_F(JivReelTest, MayBeDisposedInItsOwnCompleteOrByAnAction) {
    TimelineConfig config = walker(3);
    config.frames[1].actions = {{Kind::dispatchEvent, {"gone"}}, {Kind::gotoAndPlay, {"1"}}};
    for (const auto& [type, source] : {std::pair{"complete", walker(3)}, std::pair{"gone", config}}) {
        // A plain pointer, because a Ref held here would keep the reel alive and the weak one
        // could not show that it is gone.
        JivReel* reel = show(source);
        const Weak<JivReel> watch(reel);
        reel->addEventListener(type, {this, [reel] { reel->dispose(); }});
        reel->play();
        // Nine frames of time outlast the three of the reel, so there is time left to run, and for
        // "gone" a second action too, when the listener disposes of it.
        reel->advanceTime(9 * FRAME);
        EXPECT_FALSE(watch) << type;
    }
}

TEST_F(JivReelTest, NestedReelsFollowTheirParent) {
    TimelineConfig config = walker(5);
    config.objects[0].content = make<Timeline>(walker(9));
    config.frames[2].instances[0].alpha = -1;
    // Frame 1 has no instance of the nested reel, yet the reel exists from the start and can be
    // found by its id.
    config.frames[0].instances.clear();
    const auto reel = show(config);
    const auto* nested = as<JivReel>(reel->getChildByID("1"));
    reel->play(true);
    // A negative alpha rewinds it in frame 3, and so does the wrap to frame 1, which lacks it.
    EXPECT_THAT(step(*reel, 6, nested), ElementsAre(2, 1, 2, 3, 1, 2));
    // Without `true` the stop is for the parent alone, and the nested reel goes on from 2 to 3.
    reel->stop();
    EXPECT_THAT(step(*reel, 1, nested), ElementsAre(3));
    reel->stop(true);
    EXPECT_THAT(step(*reel, 1, nested), ElementsAre(3));
}

TEST_F(JivReelTest, AReplacerFollowsItsPartUntilItIsReset) {
    TimelineConfig config = walker(3);
    config.objects.push_back(square("2", WHITE, "body"));
    config.frames[1].instances[0].alpha = 0.5;
    // With no instance in frame 3, the replacer stays where frame 2 put it: middle at (40, 20), so
    // its corner is at (35, 15).
    config.frames[2].instances.clear();
    const auto reel = show(config);
    const auto replacer = make<Quad>(10, 10, RED);
    EXPECT_EQ(reel->getChildByID("2")->name(), "") << "a name goes to one part only";

    reel->setReplacer("body", replacer);
    reel->stopAtFrame(2);
    // Half of red over the black stage: 0.5 x 255 rounds to 0x80.
    EXPECT_THAT(stage.colorAt(40, 20), isColor(0x800000));
    reel->stopAtFrame(3);
    EXPECT_EQ(replacer->bounds(), (Rectangle{35, 15, 10, 10}));

    reel->stopAtFrame(1);
    // The flag tells whether the part itself comes back. With false its place stays empty, with
    // true the white square is drawn again.
    reel->resetReplacer("body", false);
    EXPECT_THAT(stage.colorAt(20, 20), isColor(0));
    reel->resetReplacer("body", true);
    EXPECT_THAT(stage.colorAt(20, 20), isColor(WHITE));
}

TEST_F(JivReelTest, DrawsInFrameOrderWithTintsAndMasks) {
    TimelineConfig config = walker(2);
    config.objects = {square("back"), square("front", BLUE), square("window"), square("masked")};
    config.objects[2].isMask = true;
    config.objects[3].mask = 2;
    const auto at = [](std::size_t object, double x) { return TimelineInstance{object, Matrix::translation(x, 10)}; };
    config.frames[0].instances = {at(0, 10), at(1, 10)};
    // "back" now comes last and is drawn on top. At scale 2 the window covers x from 50 to 70 and
    // the masked square 60 to 80, so they share 60 to 70.
    config.frames[1].instances = {at(1, 10), at(0, 10), at(2, 30), at(3, 35)};
    const auto reel = show(config, 2);
    EXPECT_THAT(stage.colorAt(12, 20), isColor(BLUE));

    // With `true` the list names the parts to leave out, so the others turn red. The colour 0 set
    // next leaves "masked" white, not black.
    reel->setColor(RED, {"masked"}, true);
    reel->setColor(0, {"masked"});
    reel->stopAtFrame(2);
    const Bitmap shot = stage.screenshot();
    EXPECT_THAT(shot.at(12, 20).color(), isColor(RED));
    EXPECT_THAT(shot.at(55, 20).color(), isColor(0)) << "the mask itself is not drawn";
    EXPECT_THAT(shot.at(65, 20).color(), isColor(WHITE));
    EXPECT_THAT(shot.at(75, 20).color(), isColor(0));

    reel->showMaskByID("window");
    EXPECT_THAT(stage.colorAt(55, 20), isColor(RED));
    reel->hideMaskByID("window");
    EXPECT_THAT(stage.colorAt(75, 20), isColor(0));
}

TEST_F(JivReelTest, AScale9PartGrowsWithoutScalingItsCorners) {
    TimelineConfig config = walker(1);
    // The grid leaves a border of 2 on each side of the 10 x 10 square. Scaled by 4 and 2 about
    // its middle it measures 40 x 20, but the part reports a scale of 1 because the size is
    // reached by stretching the inner cells.
    std::get<TimelineRegion>(config.objects[0].content).grid = Rectangle{2, 2, 6, 6};
    config.frames[0].instances[0].matrix = Matrix::scaling(4, 2);
    const auto reel = show(config);
    const DisplayObject* part = reel->getChildByName("body");
    EXPECT_EQ(part->bounds(), (Rectangle{-20, -10, 40, 20}));
    EXPECT_EQ(part->scaleX(), 1);
}

} // namespace
} // namespace vavar
