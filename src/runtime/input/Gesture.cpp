/*
 * Follows one touch on the target and turns it into taps or drags. `onTouch` chooses the touch,
 * notes whether it has left the slop and hands each of its changes to the subclass's `follow`,
 * which decides what to dispatch. For a drag, `move` and `end` update the offset before the
 * listeners hear of it.
 */
#include "runtime/input/Gesture.h"

#include "runtime/base/Errors.h"
#include "runtime/display/Stage.h"

namespace vavar {
namespace {

/// A finger that has not moved for this long is lifted at rest.
constexpr Milliseconds RESTING_TIME = 100;

} // namespace

Gesture::Gesture(DisplayObject* target) : _target(target) {
    if (!target) {
        throw Error("A gesture needs a target");
    }
    target->addEventListener(TouchEvent::TOUCH, {this, &Gesture::onTouch});
    // Off the stage the touch's end is never heard.
    target->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, [this] { _touchId.reset(); }});
}

void Gesture::dispose() {
    cancelCallbacks();
    removeEventListeners();
    _target = nullptr;
}

void Gesture::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch();
    // While one finger is followed, another one's `began` is ignored; a second `began` with the
    // same id starts afresh.
    if (touch.phase == TouchPhase::began && (!_touchId || _touchId == touch.id) && _target && _target->stage()) {
        _touchId = touch.id;
        _leftSlop = false;
        _pointsPerUnit = _target->stage()->toWindow().a;
    }
    if (_touchId != touch.id || touch.phase == TouchPhase::hover) {
        return;
    }
    // Once set this stays set, so a finger that wanders off and comes back makes no tap. At 2
    // points per unit, 6 stage units are 12 points and exceed the slop of 10.
    _leftSlop = _leftSlop || inWindow(touch.global - touch.startGlobal).length() > SLOP;
    if (touch.phase == TouchPhase::ended) {
        _touchId.reset();
    }
    follow(touch);
}

void TapGesture::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::ended && !touch.cancelled && !hasLeftSlop()) {
        _location = touch.global;
        dispatchEventWith(GestureEvent::GESTURE_RECOGNIZED);
    }
}

void TransformGesture::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        _dragging = false;
        _reported = touch.global;
    } else if (touch.phase == TouchPhase::moved && hasLeftSlop()) {
        move(touch);
    } else if (touch.phase == TouchPhase::ended && _dragging) {
        end(touch);
    }
}

void TransformGesture::move(const Touch& touch) {
    // `_reported` starts where the touch began, so the first change covers the slop too: from x =
    // 100 to 112 gives 12.
    _offset = touch.global - std::exchange(_reported, touch.global);
    _movedAt = touch.timestamp;
    if (!std::exchange(_dragging, true)) {
        dispatchEventWith(GestureEvent::GESTURE_BEGAN);
    }
    dispatchEventWith(GestureEvent::GESTURE_CHANGED);
}

void TransformGesture::end(const Touch& touch) {
    // Listeners throw the content on at the speed of the last change, so a rest must be one too.
    if (touch.cancelled || touch.timestamp - _movedAt > RESTING_TIME) {
        move(touch);
    }
    _dragging = false;
    dispatchEventWith(GestureEvent::GESTURE_ENDED);
}

} // namespace vavar
