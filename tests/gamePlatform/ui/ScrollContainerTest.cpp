/*
 * Drives a scroll container on a simulated stage and checks where its content comes to rest, which
 * events it sends and how its thumb behaves. The fixture shows a 1200 pixel column through a 200
 * pixel window, so positions run from 0 to 1000. The tests move it by steps, touches or
 * percentages, run frames where a movement needs time, and then read the position.
 */
#include "ElementFixture.h"

#include "gamePlatform/display/extension/ScrollContainer.h"
#include "runtime/display/Quad.h"
#include "support/EventCounter.h"

namespace vavar {
namespace {

class Scrolling : public ElementFixture {
protected:
    Scrolling() {
        container->setPosition(20, 50);
        container->setSize(200, 200);
        container->addNew<Quad>(200, 1200);
    }

    // The initializer of the container uses the holder, so the holder must stay declared first.
    // Both exist by the time the constructor body runs.
    Ref<Sprite> holder = stage.add<Sprite>();
    Ref<ScrollContainer> container = holder->addNew<ScrollContainer>(true);
};

TEST_F(Scrolling, AStepGlidesAndTheWindowStaysInPlace) {
    container->scroll(5);
    container->scroll(-1);
    stage.runFrames(1);
    EXPECT_EQ(container->scrollPosition(), 20);
    stage.run(2);
    EXPECT_NEAR(container->scrollPosition(), 199, 0.5);
    EXPECT_NEAR(container->bounds().y, 50, 0.001);

    container->scroll(-50);
    stage.runFrames(2);
    EXPECT_EQ(container->scrollPercent(), 1);
}

TEST_F(Scrolling, TheTopRefusesLongStepsAndClampsShortOnes) {
    stage.touch(TouchPhase::began, {50, 100});
    // Moves are measured from the touch before. From position 5, going 12 pixels down would give
    // -7 and is ignored, while the next 8 pixels would give -3 and stop at 0.
    for (const auto& [y, position] : {std::pair{95.0, 5}, {107, 5}, {115, 0}}) {
        stage.touch(TouchPhase::moved, {50, y});
        EXPECT_EQ(container->scrollPosition(), position);
    }
}

TEST_F(Scrolling, AFlingGoesOnButShortContentStays) {
    stage.drag({50, 200}, {50, 120});
    stage.run(2);
    EXPECT_GT(container->scrollPosition(), 150);

    container->setScrollPercent(0);
    // The window is now taller than the 1200 pixel content, so neither a drag nor a step may move
    // it.
    container->setHeight(1300);
    const double position = container->scrollPosition();
    stage.drag({50, 200}, {50, 120});
    container->scroll(-1);
    stage.run(1);
    EXPECT_EQ(container->scrollPosition(), position);
    EXPECT_FALSE(container->slider()->visible());
}

TEST_F(Scrolling, ReportsEveryStepButNoneThatGoesNowhereOrPastTheBottom) {
    EventCounter scrolls(container, ScrollContainer::SCROLL);
    container->setScrollPercent(0);
    EXPECT_EQ(scrolls.take(), 0);
    container->setScrollPercent(0.5);
    EXPECT_EQ(scrolls.take(), 1);
    EXPECT_EQ(container->scrollPosition(), 500);

    container->scroll(-50);
    stage.runFrames(1);
    EXPECT_EQ(container->scrollPercent(), 1);
    // Discards the events of the glide itself, so that the next count covers the frames after the
    // end only.
    scrolls.take();
    stage.runFrames(5);
    EXPECT_EQ(scrolls.take(), 0) << "the glide ends where the content does";
}

TEST_F(Scrolling, TheThumbFollowsAndLeadsAndLeavesWithTheContainer) {
    container->setScrollPercent(2);
    // The thumb is a sibling of the container and is placed in the holder's coordinates. A
    // percentage of 2 counts as 1 and puts it at the window's lower edge, 50 + 200.
    EXPECT_EQ(container->slider()->position(), (Point{170, 250}));
    stage.drag({170, 250}, {170, 150}, 30);
    EXPECT_NEAR(container->scrollPercent(), 0.55, 0.1);

    container->removeFromParent();
    EXPECT_EQ(holder->numChildren(), 0);
    holder->addChild(container);
    EXPECT_EQ(holder->numChildren(), 2);
    holder->dispose();
}

} // namespace
} // namespace vavar
