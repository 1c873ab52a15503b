/*
 * Scrolls a column of children behind a fixed window. Drags, glide frames and setScrollPercent()
 * all go through step(), which enforces the ends of the range and leaves the move itself to
 * moveTo(). A fling or scroll() only sets an inertia, which a frame timer feeds to step() until it
 * has died down. The content height that the range rests on is measured when a child is added or
 * removed.
 */
#include "gamePlatform/display/extension/ScrollContainer.h"

#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Scheduler.h"
#include "runtime/controls/Button.h"

namespace vavar {

namespace {

constexpr Rectangle FIRST_WINDOW{0, 0, 50, 50};
/// A longer step past the top is refused, so a fast fling waits there until it has slowed down.
constexpr double LONGEST_STEP_TO_TOP = 10;
constexpr double INERTIA_KEPT = 0.9;
constexpr double RESTING_INERTIA = 0.1;
/// A finger that has gone this far is scrolling, not pressing the button that it came down on.
constexpr double LONGEST_PRESS = 20;

} // namespace

ScrollContainer::ScrollContainer(bool needSlider, std::string sliderTexture)
    : _needSlider(needSlider), _sliderTexture(std::move(sliderTexture)) {
    // range() and moveTo() dereference the clip rectangle unchecked, so there must be one from the
    // start.
    setClipRect(FIRST_WINDOW);
}

void ScrollContainer::onCreate() {
    Sprite::onCreate();
    addEventListener(TouchEvent::TOUCH, {this, &ScrollContainer::onTouch});
    addEventListener(DisplayEvent::ADDED_TO_STAGE, {this, &ScrollContainer::addSlider});
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, {this, &ScrollContainer::removeSlider});
}

void ScrollContainer::scroll(double shiftY) {
    if (range() > 0) {
        glide(shiftY * _inertionStrength);
    }
}

double ScrollContainer::scrollPercent() const {
    return range() > 0 ? std::clamp(scrollPosition() / range(), 0.0, 1.0) : 0;
}

void ScrollContainer::setScrollPercent(double percent) {
    if (percent != scrollPercent()) {
        // Truncating towards zero keeps the step from passing its target, so step() does not
        // refuse even a long jump to the top: from 100.5, a percent of 0 gives a shift of 100 and
        // ends at 0.5.
        const double target = std::clamp(percent, 0.0, 1.0) * std::max(range(), 0.0);
        step(std::trunc(scrollPosition() - target));
    }
}

void ScrollContainer::setSliderHorizontalOffset(double offset) {
    _sliderHorizontalOffset = offset;
    placeSlider();
}

void ScrollContainer::reflectSlider() {
    placeSlider();
    dispatchEventWith(SCROLL);
}

void ScrollContainer::setWidth(double width) {
    editClip(&Rectangle::width, width);
    reflectSlider();
}

void ScrollContainer::setHeight(double height) {
    _hasHeight = true;
    editClip(&Rectangle::height, height);
    reflectSlider();
}

void ScrollContainer::addChildAt(DisplayObject* child, int index) {
    Sprite::addChildAt(child, index);
    onContentChanged();
}

Ref<DisplayObject> ScrollContainer::removeChildAt(int index, bool dispose) {
    Ref<DisplayObject> child = Sprite::removeChildAt(index, dispose);
    onContentChanged();
    return child;
}

DisplayObject* ScrollContainer::objectAt(Point point) {
    DisplayObject* hit = Sprite::objectAt(point);
    // A gap between children counts as the container itself while there is something to scroll, so
    // a drag can start there too.
    return !hit && range() > 0 && clipRect()->contains(point) ? this : hit;
}

void ScrollContainer::editClip(double Rectangle::*field, double value) {
    Rectangle clip = *clipRect();
    clip.*field = value;
    setClipRect(clip);
}

void ScrollContainer::onContentChanged() {
    if (isDisposed()) {
        return;
    }
    _contentHeight = 0;
    for (const auto& child : children()) {
        _contentHeight = std::max(_contentHeight, child->y() + child->height());
    }
    reflectSlider();
}

void ScrollContainer::step(double shift) {
    // With a range of 400, a shift of -30 from 390 is cut to end at 400 and stops the glide. If
    // shrinking content has left the position past the end, a shift towards the top is followed as
    // it is, while one the other way snaps to the end.
    const double target = scrollPosition() - shift;
    if (target < 0 && shift > LONGEST_STEP_TO_TOP) {
        reflectSlider();
    } else if (target < 0 || (target > range() && shift < 0)) {
        _gliding.cancel();
        moveTo(std::clamp(target, 0.0, std::max(range(), 0.0)));
    } else if (target <= std::max(range(), 0.0) || shift > 0) {
        moveTo(target);
    }
}

void ScrollContainer::moveTo(double position) {
    // This reads the old clip position, so it has to come before the clip is edited. From y 100
    // and position 0, moving to 30 gives y 70 and clip 30, and the window's top stays at 100.
    setY(y() + scrollPosition() - position);
    editClip(&Rectangle::y, position);
    reflectSlider();
}

void ScrollContainer::glide(double inertia) {
    _inertia = inertia;
    // A new inertia takes over a glide that is already running; a second timer would advance it
    // twice a frame.
    if (!_gliding.pending()) {
        _gliding = Scheduler::current().frames().everyFrame({this, &ScrollContainer::advanceTime});
    }
}

void ScrollContainer::advanceTime() {
    step(_inertia);
    // If nothing stops it, a glide covers just under ten times its first step: 10 becomes 9, then
    // 8.1, and it ends after 44 frames.
    _inertia *= INERTIA_KEPT;
    if (std::abs(_inertia) <= RESTING_INERTIA) {
        _gliding.cancel();
    }
}

void ScrollContainer::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (!touch || !_hasHeight || range() < 0) {
        return;
    }
    const double dragged = touch->global.y - touch->startGlobal.y;
    if (touch->phase == TouchPhase::began) {
        _gliding.cancel();
        _dragStart = touch->timestamp;
    } else if (touch->phase == TouchPhase::moved && _dragStart) {
        if (std::abs(dragged) > LONGEST_PRESS) {
            Button::cancelPressesIn(*this);
        }
        step(std::trunc(touch->global.y - touch->previousGlobal.y));
    } else if (touch->phase == TouchPhase::ended && _dragStart) {
        // The average speed of the whole drag starts the glide: 100 units in 200 milliseconds at a
        // strength of 20 give 10 for the first frame. A duration of zero would divide by zero.
        if (const Milliseconds duration = touch->timestamp - *std::exchange(_dragStart, {}); duration > 0) {
            glide(dragged / static_cast<double>(duration) * _inertionStrength);
        }
    }
}

void ScrollContainer::addSlider() {
    if (!_needSlider) {
        return;
    }
    _slider = UIFactory::inst().adapter().getImage(_sliderTexture);
    _slider->alignPivot();
    _slider->addEventListener(TouchEvent::TOUCH, {this, &ScrollContainer::onSliderTouch});
    parent()->addChild(_slider);
    placeSlider();
}

void ScrollContainer::removeSlider() {
    if (const auto slider = std::exchange(_slider, nullptr)) {
        slider->dispose();
    }
}

void ScrollContainer::placeSlider() {
    if (_slider) {
        _slider->setX(x() + clipRect()->width - _slider->width() / 2 + _sliderHorizontalOffset);
        // y() falls as the position grows, so the thumb travels just the window's height. With
        // content of 500, a window of 100 and y() starting at 0, halfway down gives -200 + 250 =
        // 50. onSliderTouch() inverts this sum.
        _slider->setY(y() + _contentHeight * scrollPercent());
        _slider->setVisible(range() >= 0);
    }
}

void ScrollContainer::onSliderTouch(TouchEvent& event) {
    const double fingerY = event.touch().getLocation(parent()).y;
    if (event.getTouch(_slider, TouchPhase::began)) {
        _sliderGrabOffset = std::trunc(fingerY - _slider->y());
    } else if (event.getTouch(_slider, TouchPhase::moved) && _contentHeight > 0) {
        setScrollPercent((fingerY - _sliderGrabOffset - y()) / _contentHeight);
    }
}

} // namespace vavar
