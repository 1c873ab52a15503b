#include "runtime/input/ImageButton.h"

namespace vavar {
namespace {

constexpr double PRESSED_SCALE = 0.9;
/// How many stage units a finger may slide off the button and still press it.
constexpr double REACH = 50;

} // namespace

ImageButton::ImageButton(Texture* upState) : _picture(make<Image>(upState)) {
    _picture->alignPivot();
    _picture->setPosition(_picture->pivotX(), _picture->pivotY());
    addChild(_picture);
    setTouchGroup(true);
    setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, {this, &ImageButton::onTouch});
}

void ImageButton::setEnabled(bool enabled) {
    _enabled = enabled;
    _picture->setAlpha(enabled ? 1 : _alphaWhenDisabled);
    setUseHandCursor(enabled);
}

void ImageButton::setAlphaWhenDisabled(double alpha) {
    _alphaWhenDisabled = alpha;
    setEnabled(_enabled);
}

Rectangle ImageButton::boundsUnder(const Matrix& matrix) const {
    return matrix.mapBounds(_picture->localBounds());
}

void ImageButton::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch();
    const bool isNear = getBounds(nullptr).inflated(REACH, REACH).contains(touch.global);
    const bool presses = _enabled && isNear && !touch.cancelled && touch.phase != TouchPhase::hover;
    _picture->setScale(presses && touch.phase != TouchPhase::ended ? PRESSED_SCALE : 1);
    if (presses && touch.phase == TouchPhase::ended) {
        dispatchEventWith(DisplayEvent::TRIGGERED, true);
    }
}

} // namespace vavar
