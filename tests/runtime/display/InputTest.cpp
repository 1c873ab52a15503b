/*
 * Checks how touches, hovering, gestures and SDL events reach display objects. Tests place objects
 * on a simulated phone, feed it touches at window points, and compare the shared list of heard
 * events with an exact sequence. Since listeners of several objects write to that one list, it
 * also fixes the order between objects.
 */
#include "runtime/display/Quad.h"
#include "runtime/input/Gesture.h"
#include "runtime/input/ImageButton.h"
#include "runtime/sdl/SdlInput.h"
#include "support/display/TestStage.h"

#include <SDL_events.h>

namespace vavar {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test, public Owner {
protected:
    // Logs the touch as seen from the given object, prefixed with its name. An event that carries
    // no touch for the object means that the pointer has left it, and is logged as "out".
    void watchTouches(DisplayObject* object, const std::string& name) {
        // Indexed by the numeric value of TouchPhase, so the order must match that enum.
        static constexpr std::array PHASES{"hover", "began", "moved", "ended"};
        object->addEventListener(TouchEvent::TOUCH,
                                 {this, [this, object, name](TouchEvent& event) {
                                      const Touch* touch = event.getTouch(object);
                                      heard.push_back(name + " " +
                                                      (touch ? PHASES[static_cast<int>(touch->phase)] : "out"));
                                  }});
    }

    void watch(EventDispatcher* dispatcher, std::string_view type) {
        dispatcher->addEventListener(type, {this, [this](Event& event) { heard.push_back(event.type()); }});
    }

    std::vector<std::string> heard;
    TestStage phone{{200, 400}};
};

TEST_F(InputTest, ATouchLandsOnTheTopmostObjectThatTakesIt) {
    const auto back = phone.add<Quad>(100, 100);
    const auto group = phone.add<Sprite>();
    const auto front = group->addNew<Quad>(50, 50);
    const auto hit = [&] { return phone.objectAt({30, 30}); };

    // The point (30, 30) lies in both quads, and each step below takes away the current winner.
    // Zero alpha does not: a fully transparent object still takes touches, unlike an invisible
    // one.
    front->setAlpha(0);
    EXPECT_EQ(hit(), front.get());
    group->setTouchGroup(true);
    EXPECT_EQ(hit(), group.get());
    // The clip ends at 20, so the point at 30 misses the group with all its children and falls to
    // the quad behind.
    group->setClipRect(Rectangle{0, 0, 20, 20});
    EXPECT_EQ(hit(), back.get());
    group->setClipRect({});
    front->setTouchable(false);
    EXPECT_EQ(hit(), back.get());
    // With nothing left under the point, the stage itself is the target, not null.
    back->setVisible(false);
    EXPECT_EQ(hit(), &phone.stage());
}

TEST_F(InputTest, EachFingerStaysWithItsTargetOrWithWhatIsLeftOfIt) {
    const auto holder = phone.add<Sprite>();
    const auto left = holder->addNew<Quad>(50, 50);
    const auto right = phone.add<Quad>(50, 50);
    right->setX(100);
    watchTouches(holder, "holder");
    watchTouches(right, "right");

    phone.touch(TouchPhase::began, {10, 10}, 1);
    phone.touch(TouchPhase::began, {110, 10}, 2);
    // Finger 1 is now over the right quad, yet its touch still belongs to where it began. After
    // the left quad is disposed, the holder goes on hearing that finger, and finger 2 may likewise
    // end over another place.
    phone.touch(TouchPhase::moved, {120, 10}, 1);
    left->dispose();
    phone.touch(TouchPhase::ended, {120, 10}, 1);
    phone.touch(TouchPhase::ended, {10, 10}, 2);

    EXPECT_THAT(heard, ElementsAre("holder began", "right began", "holder moved", "holder ended", "right ended"));
}

TEST_F(InputTest, HoverEndsWhenTheObjectMovesAwayFromThePointer) {
    const auto quad = phone.add<Quad>(50, 50);
    quad->setUseHandCursor(true);
    watchTouches(quad, "quad");

    phone.touch(TouchPhase::hover, {10, 10});
    phone.runFrames(2);
    EXPECT_TRUE(phone.window().hasHandCursor());
    // The pointer itself does not move. The quad now spans 100 to 150 while the pointer rests at
    // 10, so only the following frames can notice that the hover is over.
    quad->setX(100);
    phone.runFrames(2);

    EXPECT_FALSE(phone.window().hasHandCursor());
    EXPECT_THAT(heard, ElementsAre("quad hover", "quad out"));
}

TEST_F(InputTest, TapsAndButtonsIgnoreDragsAndCancelledTouches) {
    const auto button = phone.add<ImageButton>(solidTexture(50, 50));
    const auto tap = make<TapGesture>(button);
    watch(tap, GestureEvent::GESTURE_RECOGNIZED);
    watch(&phone.stage(), DisplayEvent::TRIGGERED);

    phone.drag({10, 10}, {10, 300});
    phone.touch(TouchPhase::began, {10, 10});
    // Going to the background cancels the touch, so the end that follows must count neither as a
    // tap nor as a trigger.
    phone.away(1);
    phone.touch(TouchPhase::ended, {10, 10});
    EXPECT_TRUE(heard.empty());

    // A slip of 4 by 2 points is still a tap, and gives the first two entries. The disabled button
    // then no longer triggers, but the gesture attached to it is still recognised, which gives the
    // third.
    phone.drag({10, 10}, {14, 12});
    button->setEnabled(false);
    phone.tap(button);
    EXPECT_THAT(heard, ElementsAre("triggered", "gestureRecognized", "gestureRecognized"));
}

TEST_F(InputTest, ADragReportsWindowPointsAndComesToRest) {
    phone.useGameViewport();
    const auto drag = make<TransformGesture>(phone.add<Quad>(1024, 2048));
    std::vector<long> steps;
    drag->addEventListener(GestureEvent::GESTURE_CHANGED,
                           {this, [&] { steps.push_back(std::lround(drag->offsetY())); }});
    watch(drag, GestureEvent::GESTURE_BEGAN);
    watch(drag, GestureEvent::GESTURE_ENDED);

    phone.touch(TouchPhase::began, {50, 100});
    // Five points are too few to begin a drag. At 120 it begins and reports the full 20 from the
    // start, then 30 for the step to 150, and 0 once the finger has rested. The quad measures 1024
    // by 2048 stage units, but the offsets are points of the 200 by 400 window.
    phone.touch(TouchPhase::moved, {50, 105});
    phone.touch(TouchPhase::moved, {50, 120});
    phone.touch(TouchPhase::moved, {50, 150});
    phone.run(0.5);
    phone.touch(TouchPhase::ended, {50, 150});

    EXPECT_THAT(steps, ElementsAre(20, 30, 0));
    EXPECT_THAT(heard, ElementsAre("gestureBegan", "gestureEnded"));
}

TEST_F(InputTest, TheMouseIsAFingerWhoseMovesAreMerged) {
    watchTouches(phone.add<Quad>(50, 50), "quad");
    watch(&phone.host(), Host::DEACTIVATE);
    phone.stage().addEventListener(
        KeyboardEvent::KEY_DOWN,
        {this, [&](KeyboardEvent& key) { heard.push_back(fmt::format("key {} {}", key.keyCode(), key.ctrlKey())); }});
    // The right button is ignored, and the two motions, to x 6 and x 7, come out as one "moved".
    const SDL_Event events[]{
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 5, .y = 5}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 5, .y = 5}},
        {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 6, .y = 5}},
        {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 7, .y = 5}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 7, .y = 5}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_e, .mod = KMOD_LCTRL}}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
    };
    std::vector<WindowInput> inputs;
    for (const SDL_Event& event : events) {
        addInputOf(event, {200, 400}, inputs);
    }
    for (const WindowInput& input : inputs) {
        phone.host().handle(input);
    }

    // A mouse stays over the quad after its button is released, hence "hover" after "ended".
    // Minimising ends that hover before the host reports that it is deactivated. The E key arrives
    // as 69, the code of the capital letter, although SDL names it by the small one.
    EXPECT_THAT(heard, ElementsAre("quad began", "quad moved", "quad ended", "quad hover", "key 69 true", "quad out",
                                   "deactivate"));
}

} // namespace
} // namespace vavar
