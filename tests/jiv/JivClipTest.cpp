/*
 * Checks how a clip plays its queue of sequences, which events it sends and in what order, and
 * what happens when a listener changes the queue or disposes the clip. The fixture advances the
 * clip by hand, one frame at a time, reads the frame on show from the position of a part, and
 * collects the events in one list. Expected frame numbers refer to the 13 frames of the fixture's
 * timeline.
 */
#include "jiv/JivClip.h"

#include "Timelines.h"

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JivClipTest : public testing::Test, public Owner {
protected:
    // The members are initialised before this body runs, so the clip already exists when the
    // listeners are attached.
    JivClipTest() {
        for (const auto type :
             {JivClip::EVENT_PLAY, JivClip::EVENT_STOP, JivClip::EVENT_SEQUENCE_START, JivClip::EVENT_SEQUENCE_END}) {
            clip->addEventListener(type, {this, &JivClipTest::note});
        }
    }

    void note(Event& event) {
        const auto* named = as<JivEvent>(&event);
        heard.push_back(named ? event.type() + " " + named->data() : event.type());
    }

    /// The frames that are on show after each of that many steps.
    std::vector<int> step(int count) {
        std::vector<int> frames;
        for (; count > 0; --count) {
            clip->advanceTime(FRAME);
            // A disposed clip counts as 0, which is no frame of the timeline, and its parts are
            // not touched.
            frames.push_back(clip->isDisposed() ? 0 : shownFrame(*clip));
        }
        return frames;
    }

    // The body stands further right in each frame, and the division drops the remainder: a centre
    // at 165 means frame 8.
    static int shownFrame(const JivClip& of) { return static_cast<int>(of.getPart("body")->bounds().center().x / 20); }

    TestStage stage;
    Ref<Timeline> timeline =
        make<Timeline>(walker(13, {{"Idle_1", 1, 3}, {"Idle_2", 4, 6}, {"C", 7, 9}, {"D", 10, 12}, {"Stop", 13, 13}}));
    // With true the clip waits for advanceTime and ignores the stage's clock.
    Ref<JivClip> clip = make<JivClip>(timeline, true);
    std::vector<std::string> heard;
};

TEST_F(JivClipTest, PlaysItsQueueInOrderAndRepeatsTheLast) {
    clip->play("C");
    for (const auto* name : {"Idle_2", "Idle_1", "D"}) {
        // With false the sequence joins the queue; without it play() starts over with that
        // sequence alone.
        clip->play(name, false);
    }
    // A sequence gives way to the next as soon as its last frame has been drawn.
    EXPECT_THAT(step(11), ElementsAre(8, 4, 5, 1, 2, 10, 11, 12, 10, 11, 12));
    // D starts again after frame 12 without reporting an end or another start.
    EXPECT_THAT(heard,
                ElementsAre("sequenceStart C", "play", "sequenceEnd C", "sequenceStart Idle_2", "sequenceEnd Idle_2",
                            "sequenceStart Idle_1", "sequenceEnd Idle_1", "sequenceStart D"));
    EXPECT_EQ(clip->sequence(), "D");
}

TEST_F(JivClipTest, WithoutLoopReportsTheEndWhenShownAndAgainWhenHalting) {
    clip->setLoop(false);
    clip->play("C");
    heard.clear();
    EXPECT_THAT(step(5), ElementsAre(8, 9, 9, 9, 9));
    // The end of C is reported twice, each time between two stops, so a listener may hear it more
    // than once.
    EXPECT_THAT(heard, ElementsAre("stop", "sequenceEnd C", "stop", "stop", "sequenceEnd C", "stop"));
    EXPECT_FALSE(clip->isPlaying());

    heard.clear();
    clip->play("Stop");
    // "Stop" consists of frame 13 alone and is at its end as soon as it begins, so the end is
    // heard before the start and without any step.
    EXPECT_THAT(heard, ElementsAre("stop", "sequenceEnd Stop", "sequenceStart Stop"));
}

TEST_F(JivClipTest, TreatsAMissingSequenceAsEachFormOfPlaySays) {
    EXPECT_THAT(clip->getSequences("Idle"), ElementsAre("Idle_1", "Idle_2"));
    clip->play("C");
    step(1);
    EXPECT_THAT([this] { clip->play("Nope"); }, testing::ThrowsMessage<Error>("JivClip has no sequence: Nope"));
    clip->playIfExist("Nope");
    EXPECT_TRUE(clip->isPlaying());
    clip->playSafe("Nope");
    // The clip stood at frame 8 and would have gone on to 9; playSafe with an unknown name sends
    // it back instead.
    EXPECT_THAT(step(1), ElementsAre(7));
    clip->stopAtSequence("D");
    EXPECT_THAT(step(1), ElementsAre(10));
}

TEST_F(JivClipTest, RunsOnTheFrameClockUnlessItsOwnerAdvancesIt) {
    const auto copy = clip->clone();
    stage.run(0.45);
    // The clone does not inherit the manual mode: it runs with the stage, while the original stays
    // at frame 1. Advancing the clone by hand is therefore an error.
    EXPECT_EQ(shownFrame(*copy), 5);
    EXPECT_EQ(shownFrame(*clip), 1);
    EXPECT_THROW(copy->advanceTime(1), Error);
    EXPECT_THROW(make<JivClip>(nullptr), Error);
}

TEST_F(JivClipTest, AListenerMayReplaceOrEmptyTheQueue) {
    clip->play("C");
    clip->play("D", false);
    clip->addEventListenerOnce(JivClip::EVENT_SEQUENCE_END, {this, [this] {
                                                                 clip->play("Idle_2");
                                                                 clip->play("Idle_1", false);
                                                             }});
    // The listener replaces the queue when C ends, so the D that was waiting never shows and frame
    // 4 follows 8.
    EXPECT_THAT(step(4), ElementsAre(8, 4, 5, 1));

    clip->play("D", false);
    clip->addEventListenerOnce(JivClip::EVENT_SEQUENCE_END, {this, [this] { clip->playFromFrame(6); }});
    // Idle_1 ends at its frame 3, where the listener jumps to 6. Playback from a frame ignores the
    // limits of sequences, so it passes the end of Idle_2 to 7, and no sequence has a name to
    // report.
    EXPECT_THAT(step(3), ElementsAre(2, 6, 7));
    EXPECT_THAT(clip->sequence(), IsEmpty());
}

TEST_F(JivClipTest, AnyListenerMayDisposeTheLastReferenceToTheClip) {
    for (const auto type : {JivClip::EVENT_STOP, JivClip::EVENT_SEQUENCE_START, JivClip::EVENT_SEQUENCE_END}) {
        JivClip* doomed = stage.add<JivClip>(make<Timeline>(timeline->config()));
        // A weak reference does not keep the clip alive, so it turns false once the last strong
        // one is gone. The raw pointer must not be used after the stage has run.
        const Weak<JivClip> watch(doomed);
        doomed->setLoop(false);
        doomed->play("C");
        doomed->play("D", false);
        doomed->addEventListener(type, {this, [doomed] { doomed->dispose(); }});
        stage.run(1);
        EXPECT_FALSE(watch) << type;
    }
}

} // namespace
} // namespace vavar
