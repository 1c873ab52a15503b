#include "runtime/controls/List.h"

#include "runtime/controls/Button.h"
#include "runtime/input/WheelEvent.h"
#include "runtime/motion/Tween.h"

namespace vavar {

namespace {

constexpr double UNITS_PER_WHEEL_NOTCH = 90;
/// The share of its speed that a fling has left after a second.
constexpr double SPEED_KEPT = 0.04;
constexpr double RESTING_SPEED = 20;
/// A finger that stood still this long before it lifted does not fling.
constexpr Seconds FLING_WITHIN = 0.1;
constexpr Seconds ONE_FRAME = 1.0 / FrameClock::FRAME_RATE;

FrameClock& frames() {
    return Scheduler::current().frames();
}

} // namespace

void List::onCreate() {
    Control::onCreate();
    setClipContent(true);
    _column = make<VerticalLayout>();
    _rows = addNew<LayoutGroup>();
    _rows->setLayout(_column);

    _drag = make<TransformGesture>(this);
    _drag->addEventListener(GestureEvent::GESTURE_BEGAN, {this, &List::onDragBegan});
    _drag->addEventListener(GestureEvent::GESTURE_CHANGED, {this, &List::onDragChanged});
    _drag->addEventListener(GestureEvent::GESTURE_ENDED, {this, &List::onDragEnded});
    addEventListener(TouchEvent::TOUCH, {this, &List::onTouch});
    addEventListener(WheelEvent::MOUSE_WHEEL, {this, &List::onWheel});
}

void List::setGap(double gap) {
    _column->gap = gap;
    _rows->readjustLayout();
}

void List::setMaxHeight(double height) {
    _maxHeight = height;
    invalidate();
}

double List::maxVerticalScrollPosition() const {
    return std::max(0.0, _rows->height() - size().height);
}

void List::setVerticalScrollPosition(double position) {
    showFrom(position, size().height);
}

void List::scrollToPosition(double position, Seconds duration) {
    stopScrolling();
    const double end = std::clamp(position, 0.0, maxVerticalScrollPosition());
    tween(this, duration).to(&List::verticalScrollPosition, &List::setVerticalScrollPosition, end).ease(ease::sineOut);
}

Size List::arrange() {
    const Size rows = _rows->size();
    const Size needed{rows.width, std::min(rows.height, _maxHeight.value_or(rows.height))};
    showFrom(_position, explicitSizeOr(needed).height);
    return needed;
}

DisplayObject* List::objectAt(Point point) {
    DisplayObject* hit = Control::objectAt(point);
    return !hit && localBounds().contains(point) ? this : hit;
}

void List::fillRows() {
    const int count = static_cast<int>(_items.size());
    while (_rows->numChildren() > count) {
        _rows->removeChildAt(_rows->numChildren() - 1, true);
    }
    for (int index = 0; index < count; ++index) {
        if (index == _rows->numChildren()) {
            _rows->addChild(_makeRow());
        }
        auto& row = dynamic_cast<IListItemRenderer&>(*_rows->getChildAt(index));
        row.setOwner(this);
        row.setIndex(index);
        row.setData(_items[index]);
    }
    _rows->readjustLayout();
}

void List::showFrom(double position, double viewHeight) {
    _position = std::clamp(position, 0.0, std::max(0.0, _rows->height() - viewHeight));
    _rows->setY(-_position);
    for (const auto& row : _rows->children()) {
        const Rectangle box = row->bounds();
        row->setVisible(box.bottom() > _position && box.y < _position + viewHeight);
    }
}

void List::stopScrolling() {
    _coasting.cancel();
    _speed = 0;
    Tween::stopAllOf(this);
}

void List::onTouch(TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::began)) {
        stopScrolling();
    }
}

void List::onWheel(WheelEvent& event) {
    stopScrolling();
    setVerticalScrollPosition(_position - event.delta() * UNITS_PER_WHEEL_NOTCH);
}

void List::onDragBegan() {
    _draggedAt = frames().time();
    if (maxVerticalScrollPosition() > 0) {
        Button::cancelPressesIn(*this);
    }
}

void List::onDragChanged() {
    const double distance = globalToLocal({}).y - globalToLocal(_drag->stageOffset()).y;
    const Seconds now = frames().time();
    const double speed = distance / std::max(now - std::exchange(_draggedAt, now), ONE_FRAME);
    _speed = (_speed + speed) / 2;
    setVerticalScrollPosition(_position + distance);
}

void List::onDragEnded() {
    if (frames().time() - _draggedAt <= FLING_WITHIN) {
        _coasting = frames().everyFrame({this, &List::coast});
    }
}

void List::coast(Seconds elapsed) {
    const double wanted = _position + _speed * elapsed;
    setVerticalScrollPosition(wanted);
    _speed *= std::pow(SPEED_KEPT, elapsed);
    if (std::abs(_speed) < RESTING_SPEED || _position != wanted) {
        stopScrolling();
    }
}

} // namespace vavar
