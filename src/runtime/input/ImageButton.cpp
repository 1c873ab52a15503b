/*
 * Shows one picture whose look depends on whether the button is enabled, pressed or hovered over.
 * `onTouch` works these flags out anew from each event, and `showState` derives texture, scale and
 * alpha from them. A release within reach then dispatches the trigger, after the button already
 * looks released.
 */
#include "runtime/input/ImageButton.h"

namespace vavar {
namespace {

/// How many stage units a finger may slide off the button and still press it.
constexpr double REACH = 50;

} // namespace

ImageButton::ImageButton(Texture* upState) : _picture(make<Image>(upState)), _upState(upState) {
    _picture->alignPivot();
    // The picture scales about its pivot; this offset keeps its unscaled corner at the button's
    // origin.
    _picture->setPosition(_picture->pivotX(), _picture->pivotY());
    addChild(_picture);
    setTouchGroup(true);
    setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, {this, &ImageButton::onTouch});
}

void ImageButton::setEnabled(bool enabled) {
    _enabled = enabled;
    setUseHandCursor(enabled);
    showState();
}

void ImageButton::setStates(States states) {
    _states = std::move(states);
    showState();
}

void ImageButton::setAlphaWhenDisabled(double alpha) {
    _alphaWhenDisabled = alpha;
    setEnabled(_enabled);
}

Rectangle ImageButton::boundsUnder(const Matrix& matrix) const {
    // Leaves out the picture's own scale, so a 100 unit wide button keeps that width while drawn
    // at 90.
    return matrix.mapBounds(_picture->localBounds());
}

void ImageButton::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch();
    const bool isNear = getBounds(nullptr).inflated(REACH, REACH).contains(touch.global);
    const bool presses = _enabled && isNear && !touch.cancelled && touch.phase != TouchPhase::hover;
    // A finger that slides out of reach lets the button up, and sliding back presses it again.
    _isDown = presses && touch.phase != TouchPhase::ended;
    _isOver = event.getTouch(this, TouchPhase::hover) != nullptr;
    showState();
    if (presses && touch.phase == TouchPhase::ended) {
        dispatchEventWith(DisplayEvent::TRIGGERED, true);
    }
}

void ImageButton::showState() {
    Texture* state = _isOver ? _states.over.get() : nullptr;
    if (!_enabled) {
        state = _states.disabled;
    } else if (_isDown) {
        state = _states.down;
    }
    // A missing texture falls back to the up state, even if the pointer is over and `over` is set.
    _picture->setTexture(state ? state : _upState.get());
    _picture->setScale(_isDown ? _scaleWhenDown : 1);
    _picture->setAlpha(_enabled ? 1 : _alphaWhenDisabled);
}

} // namespace vavar
