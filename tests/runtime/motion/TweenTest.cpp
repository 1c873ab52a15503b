/*
 * Checks tweens against a clock the test advances by hand, so positions can be compared with
 * worked numbers. The fixture's counter records completions; its frame clock belongs to the
 * virtual time and so is declared after it.
 */
#include "runtime/motion/Tween.h"

#include "runtime/base/VirtualTime.h"

#include <gtest/gtest.h>

namespace vavar {
namespace {

struct Dot : Object {
    [[nodiscard]] double x() const { return place; }
    void setX(double x) { place = x; }
    double place = 0;
};

class Tweens : public testing::Test, public Owner {
protected:
    Callback<> countEnd() {
        return {this, [this] { ++ends; }};
    }

    VirtualTime time;
    FrameClock& frames = time.scheduler().frames();
    Ref<Dot> dot = make<Dot>();
    int ends = 0;
};

TEST_F(Tweens, ReadTheStartAfterTheDelayAndLandExactly) {
    ease::registerEasing("squared", [](double ratio) { return ratio * ratio; });
    tween(dot, 1.0).x(50).delay(0.5).ease("squared").onComplete(countEnd());
    frames.advance(0.4);
    dot->setX(10);
    frames.advance(0.6);
    EXPECT_DOUBLE_EQ(dot->x(), 20);
    time.run(2);
    EXPECT_EQ(dot->x(), 50);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Tween::anyOf(dot));
}

TEST_F(Tweens, CountFramesAndSwingBackAfterAPause) {
    tween(dot, Frames{2}).x(10).repeat(1, 1).yoyo().onComplete(countEnd());
    std::vector<double> places;
    while (ends == 0) {
        frames.advance(3);
        places.push_back(dot->x());
    }
    // 5 and 10 lead there, the second 10 is the one-frame pause, then 5 and 0 swing back; the step
    // of 3 does not matter when frames are counted.
    EXPECT_EQ(places, (std::vector<double>{5, 10, 10, 5, 0}));
}

TEST_F(Tweens, EndSilentlyWithTheirTargetTheirClockOrOnRequest) {
    const std::size_t objects = Object::liveCount();
    // The tween must not keep this dot alive, or the count at the end would be higher.
    tween(make<Dot>(), 0.1).x(1).onComplete(countEnd());
    {
        FrameClock child(&frames);
        tween(dot, 0.1, child).x(1).onComplete(countEnd());
    }
    tween(dot, 0.1).x(1).repeat(Tween::FOREVER);
    Tween::stopAllOf(dot);
    time.run(1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(dot->x(), 0);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST(Easings, RunFromZeroToOneWithoutJumps) {
    for (const char* name : {"sineInOut", "quadOut", "easeInOut", "backOut", "backInOut", "elasticOut", "bounceOut"}) {
        const Easing easing = ease::named(name);
        double previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const double value = easing(step / 1000.0);
            // A step of 0.001 may move the value by at most 0.02, which also ties the first value
            // to 0.
            ASSERT_NEAR(value, previous, 0.02) << name << " at " << step;
            previous = value;
        }
        EXPECT_NEAR(previous, 1, 1e-9) << name;
    }
}

} // namespace
} // namespace vavar
