/*
 * Checks when and in which order a Scheduler and its FrameClock run their callbacks, on a virtual
 * time that moves when a test moves it. Callbacks append a letter to one shared string, so
 * comparing that string shows what ran, how often and in which order. An 'x' stands for a call
 * that must not come.
 */
#include "runtime/base/Errors.h"
#include "runtime/base/VirtualTime.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

class Scheduling : public testing::Test, public Owner {
protected:
    Callback<> note(char letter) {
        return {this, [this, letter] { heard += letter; }};
    }

    VirtualTime time;
    Scheduler& scheduler = time.scheduler();
    FrameClock& frames = scheduler.frames();
    std::string heard;
};

TEST_F(Scheduling, TimersFireOnTimeAndFirstInFirstOut) {
    scheduler.after(20, note('c'));
    scheduler.after(10, note('a'));
    scheduler.after(10, note('b'));
    scheduler.post(note('p'));
    EXPECT_EQ(heard, "");
    time.pass(19);
    EXPECT_EQ(heard, "pab");
    time.pass(1);
    EXPECT_EQ(heard, "pabc");
}

TEST_F(Scheduling, CallsEndWithTheirTimerOwnerOrChildClock) {
    Timer timer;
    timer = scheduler.after(5, note('x'));
    // Storing the second timer in the same variable ends the first, so its 'x' is never heard.
    timer = scheduler.after(5, note('t'));
    FrameClock child(&frames);
    child.delay(0.1, note('x'));
    child.everyFrame({this, [this] { heard += 'x'; }});
    frames.delay(0.1, note('f'));
    child.purge();
    child.delay(0.2, note('c'));
    {
        const Owner gone;
        scheduler.every(5, {&gone, [this] { heard += 'x'; }});
    }
    time.run(1);
    EXPECT_EQ(heard, "tfc");
    EXPECT_FALSE(timer.pending());
}

TEST_F(Scheduling, ARepeatingTimerRunsOnceForPeriodsItSleptThrough) {
    scheduler.every(100, note('r'));
    // The jump spans ten periods but yields one 'r'. The rhythm is kept: the next call is due at
    // 1100, which is 1050 + 49 + 1.
    time.clock().advance(1050);
    time.settle();
    time.pass(49);
    EXPECT_EQ(heard, "r");
    time.pass(1);
    EXPECT_EQ(heard, "rr");
}

TEST_F(Scheduling, ChainedDelaysKeepTheirOrderAtAnyFrameRate) {
    for (const Seconds frame : {0.007, 1.0 / 60, 0.25, 0.0}) {
        heard.clear();
        // The inner delay has to count from the moment the outer one was due. Counted from the
        // frame that ran it, 'b' would come at 0.5 with frames of 0.25 and fall behind 'c' at
        // 0.301.
        frames.delay(0.1, {this, [this] { frames.delay(0.2, note('b')); }});
        frames.delay(0.3, note('a'));
        frames.delay(0.301, note('c'));
        while (heard.size() < 3) {
            frame > 0 ? frames.advance(frame) : void(frames.advanceToNextCall());
        }
        EXPECT_EQ(heard, "abc") << frame;
    }
}

TEST_F(Scheduling, FrameCountedCallsWaitInTheBackground) {
    frames.afterFrames(2, note('f'));
    // Passing time is not counted as frames, so both are still to come.
    time.pass(5000);
    time.runFrames(1);
    EXPECT_EQ(heard, "");
    time.runFrames(1);
    EXPECT_EQ(heard, "f");
}

TEST_F(Scheduling, AFailingCallbackIsReportedAndTheOthersRun) {
    const ExpectedErrors errors;
    scheduler.post({this, [] { throw Error("broken"); }});
    scheduler.post(note('a'));
    time.settle();
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"broken"});
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace vavar
