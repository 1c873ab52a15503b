/*
 * Shows a long column with few row objects by moving rows between _shown and _spare as the
 * position changes. All scrolling, whether by finger, wheel, tween or fling, ends in showFrom,
 * which clamps the position, shifts the row group and binds rows to the items that came into view.
 * New items go through fillRows, which rebinds the rows at hand and leaves the rest to the next
 * arrangement. Positions grow downwards from 0 at the top, and every row is taken to be as high as
 * the one that measureRows picks.
 */
#include "runtime/controls/List.h"

#include "runtime/controls/Button.h"
#include "runtime/input/WheelEvent.h"
#include "runtime/motion/Tween.h"

namespace vavar {

namespace {

constexpr double UNITS_PER_WHEEL_NOTCH = 90;
/// The share of its speed that a fling has left after a second.
constexpr double SPEED_KEPT = 0.04;
// In units a second. Speed that only shrinks by a factor would never reach zero by itself.
constexpr double RESTING_SPEED = 20;
/// A finger that stood still this long before it lifted does not fling.
constexpr Seconds FLING_WITHIN = 0.1;
// The shortest time that a drag's speed is reckoned over.
constexpr Seconds ONE_FRAME = 1.0 / FrameClock::FRAME_RATE;

FrameClock& frames() {
    return Scheduler::current().frames();
}

} // namespace

void List::onCreate() {
    Control::onCreate();
    setClipContent(true);
    // The group gets no layout, so rows stay where showRow puts them and scrolling only has to
    // move the group.
    _rows = addNew<LayoutGroup>();

    _drag = make<TransformGesture>(this);
    _drag->addEventListener(GestureEvent::GESTURE_BEGAN, {this, &List::onDragBegan});
    _drag->addEventListener(GestureEvent::GESTURE_CHANGED, {this, &List::onDragChanged});
    _drag->addEventListener(GestureEvent::GESTURE_ENDED, {this, &List::onDragEnded});
    addEventListener(TouchEvent::TOUCH, {this, &List::onTouch});
    addEventListener(WheelEvent::MOUSE_WHEEL, {this, &List::onWheel});
}

void List::setGap(double gap) {
    _gap = gap;
    invalidate();
}

void List::setMaxHeight(double height) {
    _maxHeight = height;
    invalidate();
}

double List::maxVerticalScrollPosition() const {
    return std::max(0.0, contentHeight() - size().height);
}

void List::setVerticalScrollPosition(double position) {
    showFrom(position, size().height);
}

void List::scrollToPosition(double position, Seconds duration) {
    // A fling or an earlier tween would otherwise go on setting the position against the new one.
    stopScrolling();
    const double end = std::clamp(position, 0.0, maxVerticalScrollPosition());
    tween(this, duration).to(&List::verticalScrollPosition, &List::setVerticalScrollPosition, end).ease(ease::sineOut);
}

Size List::arrange() {
    measureRows();
    const double rowsHeight = contentHeight();
    const Size needed{_items.empty() ? 0 : _rowSize.width, std::min(rowsHeight, _maxHeight.value_or(rowsHeight))};
    // The height is passed in because size would still answer with the content size from before
    // this arrangement.
    showFrom(_position, explicitSizeOr(needed).height);
    return needed;
}

DisplayObject* List::objectAt(Point point) {
    DisplayObject* hit = Control::objectAt(point);
    // Gaps between rows and empty space belong to the list, so that a drag can begin there too.
    return !hit && localBounds().contains(point) ? this : hit;
}

void List::fillRows() {
    const int count = static_cast<int>(_items.size());
    for (auto shown = _shown.begin(); shown != _shown.end();) {
        if (shown->first < count) {
            // A row stays at its index and takes the new item there; rows past the new end are
            // hidden and kept for later.
            bind(*shown->second, shown->first);
            ++shown;
        } else {
            shown->second->setVisible(false);
            _spare.push_back(shown->second);
            shown = _shown.erase(shown);
        }
    }
    // The first row gives the size of them all.
    if (count > 0 && _shown.empty() && _spare.empty()) {
        showRow(0);
    }
    invalidate();
}

double List::contentHeight() const {
    const auto count = static_cast<double>(_items.size());
    // Ten rows of 40 with gap 10 take 400 + 90 = 490, so a view of 300 can scroll by 190.
    return count > 0 ? count * _rowSize.height + (count - 1) * _gap : 0;
}

void List::measureRows() {
    // A spare row will do when none is shown. With no row at all the last known size stays.
    const DisplayObject* row = !_shown.empty() ? _shown.begin()->second.get() : !_spare.empty() ? _spare.front().get() : nullptr;
    if (row) {
        _rowSize = {row->width(), row->height()};
    }
}

void List::bind(DisplayObject& row, int index) {
    // Throws std::bad_cast if the factory made a row that is not an IListItemRenderer.
    auto& renderer = dynamic_cast<IListItemRenderer&>(row);
    renderer.setOwner(this);
    renderer.setIndex(index);
    // Comes last, so the renderer already has its owner and index when the item arrives.
    renderer.setData(_items[static_cast<std::size_t>(index)]);
}

void List::showRow(int index) {
    Ref<DisplayObject> row;
    if (const auto shown = _shown.find(index); shown != _shown.end()) {
        row = shown->second;
    } else {
        if (_spare.empty()) {
            row = _makeRow();
            // A row is added once and remains a child while spare, merely hidden.
            _rows->addChild(row);
        } else {
            row = _spare.back();
            _spare.pop_back();
        }
        bind(*row, index);
        _shown.emplace(index, row);
    }
    const Rectangle box = row->bounds();
    // Places the top edge of the box within the group: index 3 with height 40 and gap 10 goes to
    // 150.
    row->setPosition(row->position() - box.topLeft() + Point{0, index * (_rowSize.height + _gap)});
    row->setVisible(true);
}

void List::showFrom(double position, double viewHeight) {
    // Binding new data may have changed the rows' height, on which the clamping depends.
    measureRows();
    _position = std::clamp(position, 0.0, std::max(0.0, contentHeight() - viewHeight));
    _rows->setY(-_position);
    const int count = static_cast<int>(_items.size());
    const double pitch = _rowSize.height + _gap;
    // A row is in view while its bottom lies below the window's top and its top above the bottom.
    // Until the first row has a size, it is the only one.
    int first = 0;
    int end = std::min(count, 1);
    if (_rowSize.height > 0 && pitch > 0) {
        // A first guess that the loop then corrects upwards. With rows of 40, gap 10, position 120
        // and a view of 100, it gives 1; row 1 ends at 90, so first becomes 2. Row 4 starts at 200
        // and row 5 at 250, past 220, so end is 5.
        first = std::clamp(static_cast<int>(std::floor((_position - _rowSize.height) / pitch)), 0, count);
        while (first < count && first * pitch + _rowSize.height <= _position) {
            ++first;
        }
        end = first;
        while (end < count && end * pitch < _position + viewHeight) {
            ++end;
        }
    }
    // Rows that left the view are given up before any are shown, so that showRow can reuse them
    // instead of making more.
    for (auto shown = _shown.begin(); shown != _shown.end();) {
        if (shown->first < first || shown->first >= end) {
            shown->second->setVisible(false);
            _spare.push_back(shown->second);
            shown = _shown.erase(shown);
        } else {
            ++shown;
        }
    }
    for (int index = first; index < end; ++index) {
        showRow(index);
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
    // A positive delta scrolls back towards the top, 90 units for a delta of 1.
    setVerticalScrollPosition(_position - event.delta() * UNITS_PER_WHEEL_NOTCH);
}

void List::onDragBegan() {
    _draggedAt = frames().time();
    // A list too short to scroll leaves its buttons pressed, so a finger that wanders a little can
    // still trigger them.
    if (maxVerticalScrollPosition() > 0) {
        Button::cancelPressesIn(*this);
    }
}

void List::onDragChanged() {
    // Converting two points and subtracting leaves only the list's scale in the distance. Dragging
    // up makes it positive and so advances the position.
    const double distance = globalToLocal({}).y - globalToLocal(_drag->stageOffset()).y;
    const Seconds now = frames().time();
    // Two changes within one frame would otherwise divide by almost nothing, or by zero.
    const double speed = distance / std::max(now - std::exchange(_draggedAt, now), ONE_FRAME);
    // Averaging smooths out jitter while older moves fade: from rest, speeds of 100 and then 200
    // give 50 and then 125.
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
    // The power makes the slowing independent of the frame rate: 1000 units a second become 40
    // after one second, however many frames that took.
    _speed *= std::pow(SPEED_KEPT, elapsed);
    // A position other than the wanted one was clamped, which means that the fling has hit an end
    // of the list.
    if (std::abs(_speed) < RESTING_SPEED || _position != wanted) {
        stopScrolling();
    }
}

} // namespace vavar
