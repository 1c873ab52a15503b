/*
 * Turns touches into item events, and orders to move into tweens. Each order gets a higher number
 * than the one before, and when one of its tweens starts, it stops those with lower numbers. Until
 * then an earlier move runs on, so orders may overlap. Drawing depends on movement too: an item
 * that has entered above the board fades in with its height until a slide ends that state.
 */
#include "gamePrototype/modules/level/view/item/BaseItem.h"

#include "gamePrototype/modules/level/view/BoardGeometry.h"
#include "gamePrototype/modules/level/view/item/ItemEvent.h"
#include "runtime/display/Painter.h"

namespace vavar::match3 {

namespace {

/// A diagonal swipe counts as a horizontal one.
Direction swipeOf(Point offset) {
    // The distance must exceed DELTA on one axis: (-50, 90) gives LEFT, while (30, 30) gives no
    // swipe, although the finger has gone about 42 units.
    if (std::abs(offset.x) > BaseItem::DELTA) {
        return offset.x < 0 ? Direction::LEFT : Direction::RIGHT;
    }
    if (std::abs(offset.y) > BaseItem::DELTA) {
        return offset.y < 0 ? Direction::TOP : Direction::BOTTOM;
    }
    return Direction::NONE;
}

} // namespace

void BaseItem::onCreate() {
    BaseSprite::onCreate();
    addEventListener(TouchEvent::TOUCH, {this, &BaseItem::onTouch});
}

void BaseItem::onDispose() {
    // Lets go of the tweens, which are held here by reference even after they have finished.
    _moves.clear();
    BaseSprite::onDispose();
}

void BaseItem::init(const Item& item, DisplayObjectContainer& /*counterContainer*/) {
    _id = item.id;
    _type = item.type;
    _action = item.action;
}

void BaseItem::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase == TouchPhase::began) {
        _swiped = false;
        beganTouch();
        dispatchEvent(ItemEvent(ItemEvent::BEGAN, _id, touch));
        dispatchEvent(ItemEvent(ItemEvent::TARGET_TAP, _id, touch));
    } else if (touch.phase == TouchPhase::moved && !_swiped) {
        trySwipe(touch);
    } else if (touch.phase == TouchPhase::ended) {
        // A swipe ends here as well as a tap, so endedTouch() follows both.
        _swiped = false;
        endedTouch();
    }
}

void BaseItem::trySwipe(const Touch& touch) {
    // Measured from where the finger came down, so a slow drag adds up, and in global units, so
    // the scale of the board does not matter.
    const Direction direction = swipeOf(touch.global - touch.startGlobal);
    if (direction != Direction::NONE) {
        _swiped = true;
        dispatchEvent(ItemEvent(ItemEvent::DIRECTION, _id, touch, direction));
    }
}

void BaseItem::enterAt(Point position) {
    setPosition(position);
    _entering = true;
}

TweenBuilder<BaseItem> BaseItem::slideTo(Point end, Seconds time) {
    ++_lastOrder;
    // A sliding item is drawn at full strength. A fall leaves the flag set, because the fade
    // belongs to it.
    _entering = false;
    return addMove(time, 0).position(end.x, end.y);
}

void BaseItem::fall(const Fall& fall, Callback<> onLanded) {
    // One number for all tweens of the fall: they run side by side and must not stop one another.
    ++_lastOrder;
    // Height and sideways movement are separate tweens, so that gravity eases only the height. The
    // landing is reported by this one, whatever the steps do.
    addMove(fall.time, fall.delay).y(fall.end.y).ease(GameConstants::gravity).onComplete(std::move(onLanded));
    if (fall.steps.empty()) {
        addMove(fall.time, fall.delay).x(fall.end.x);
    }
    for (const Fall::Step& step : fall.steps) {
        addMove(step.time, fall.delay).x(step.x);
    }
}

// The rules do not wait for the views, so a staggered fall may still be under way when the next
// move is ordered.
TweenBuilder<BaseItem> BaseItem::addMove(Seconds time, Seconds delay) {
    auto move = tween(this, time);
    // Earlier moves end when this one starts, not when it is ordered, so the item does not freeze
    // during the delay. The number is captured by value, since _lastOrder may have grown by then.
    move.delay(delay).onStart({this, [this, order = _lastOrder] { stopMovesBefore(order); }});
    _moves.push_back({_lastOrder, move});
    return move;
}

void BaseItem::stopMovesBefore(int order) {
    // Numbers only grow and moves are added at the end, so the oldest stand in front and the loop
    // can stop at the first that is recent enough.
    while (!_moves.empty() && _moves.front().order < order) {
        _moves.front().tween->stop();
        _moves.erase(_moves.begin());
    }
}

void BaseItem::render(Painter& painter) {
    // Half a cell above the board the item is drawn at half strength; from a whole cell upwards it
    // is not drawn at all. On the board the value is 0, which means full strength.
    const double cellsAboveBoard = _entering ? std::max(0.0, -y() / CELL_SIZE) : 0;
    if (cellsAboveBoard < 1) {
        // Keeps the fade to this item, so that what is drawn next is not faded too.
        const Painter::Scope scope(painter);
        painter.fade(1 - cellsAboveBoard);
        BaseSprite::render(painter);
    }
}

} // namespace vavar::match3
