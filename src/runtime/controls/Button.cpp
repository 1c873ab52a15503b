/*
 * Turns touches into button states and a single triggered event. A touch that begins on the button
 * is remembered in _touchId, and until it is released follow hears that touch alone. Lifting the
 * finger, leaving the stage, a broadcast cancel and a change of enabled all end in release, but
 * only a lifted finger can trigger.
 */
#include "runtime/controls/Button.h"

namespace vavar {

namespace {

constexpr std::string_view CANCEL_PRESS = "cancelPress";

} // namespace

void Button::cancelPressesIn(DisplayObjectContainer& container) {
    container.broadcastEvent(Event(CANCEL_PRESS));
}

void Button::onCreate() {
    Control::onCreate();
    addEventListener(TouchEvent::TOUCH, {this, &Button::onTouch});
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, &Button::release});
    addEventListener(CANCEL_PRESS, {this, &Button::release});
}

void Button::setEnabled(bool enabled) {
    if (enabled != isEnabled()) {
        // The new flag has to be stored first, because release reads it to choose between up and
        // disabled.
        Control::setEnabled(enabled);
        release();
    }
}

DisplayObject* Button::objectAt(Point point) {
    // The whole box answers as the button, so a child is never hit in its place.
    return localBounds().contains(point) ? this : nullptr;
}

void Button::onTouch(TouchEvent& event) {
    if (!isEnabled()) {
        return;
    }
    if (_touchId) {
        if (event.touch().id == _touchId && event.touch().phase != TouchPhase::hover) {
            follow(event.touch());
        }
    } else if (const Touch* touch = event.getTouch(this, TouchPhase::began)) {
        _touchId = touch->id;
        setCurrentState(ButtonState::down);
    } else {
        setCurrentState(event.getTouch(this, TouchPhase::hover) ? ButtonState::hover : ButtonState::up);
    }
}

void Button::follow(const Touch& touch) {
    const bool isInside = localBounds().contains(touch.getLocation(this));
    if (touch.phase != TouchPhase::ended) {
        setCurrentState(isInside ? ButtonState::down : ButtonState::up);
        return;
    }
    // A face that shrinks while it is pressed may have slipped from under a finger that never moved.
    const bool wasDown = _state == ButtonState::down;
    // The button lets go before it sends the event, so listeners find it up and free for a new
    // touch. That resets _state, which is why wasDown is read earlier.
    release();
    if (!touch.cancelled && (isInside || (wasDown && touch.global == touch.previousGlobal))) {
        dispatchEventWith(DisplayEvent::TRIGGERED);
    }
}

void Button::release() {
    _touchId.reset();
    setCurrentState(isEnabled() ? ButtonState::up : ButtonState::disabled);
}

} // namespace vavar
