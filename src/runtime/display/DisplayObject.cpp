/*
 * Gives every display object its place in the tree, its conversions between coordinate spaces, its
 * measurements, its hit test and its disposal. Conversions multiply matrices along the parent
 * links, and bounds follow from `localBounds` mapped by such a matrix. The parent and stage
 * pointers are only read here; the container sets them when it adds or removes a child.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/base/Scheduler.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Filter.h"

namespace vavar {
namespace {

/// From an object's units to those of one of its ancestors, or with null to beyond them all.
Matrix upTo(const DisplayObject* object, const DisplayObject* ancestor) {
    // The ancestor must be the object itself, one above it, or null, because the walk stops
    // nowhere else.
    Matrix matrix;
    for (; object != ancestor; object = object->parent()) {
        matrix = matrix.then(object->transformationMatrix());
    }
    return matrix;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

// The flag is set first, so a listener or an `onDispose` that calls this again returns at once.
// `self` is needed because the parent may hold the last reference. Leaving the parent comes before
// the listeners are dropped, so that they still hear of the removal.
void DisplayObject::dispose() {
    if (std::exchange(_disposed, true)) {
        return;
    }
    const Ref<DisplayObject> self(this);
    removeFromParent();
    onDispose();
    removeEventListeners();
    cancelCallbacks();
}

// The filter and the mask are released, not disposed, so whoever else holds them can go on using
// them.
void DisplayObject::onDispose() {
    _filter.reset();
    _mask.reset();
}

void DisplayObject::describe(Description& description) const {
    if (!_name.empty()) {
        description.names.push_back(_name);
    }
}

// Climbs from the given object, so the cost depends on its depth and not on the size of this tree.
// Null gives false.
bool DisplayObject::contains(const DisplayObject* object) const {
    while (object && object != this) {
        object = object->_parent;
    }
    return object != nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

// A box from -10 with width 40 and `across` 0.5 puts the pivot at x = 10. The position stays as it
// was.
void DisplayObject::alignPivot(double across, double down) {
    const Rectangle box = localBounds();
    setPivot(box.x + box.width * across, box.y + box.height * down);
}

// Goes up to the nearest ancestor that both share, then down to the target by the inverse of the
// target's own way up. In separate trees, or for a null target, `shared` ends as null and both
// ways run to the top.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    const DisplayObject* shared = targetSpace;
    while (shared && !shared->contains(this)) {
        shared = shared->_parent;
    }
    return upTo(this, shared).then(upTo(targetSpace, shared).inverted());
}

Point DisplayObject::localToGlobal(Point point) const {
    return upTo(this, nullptr).map(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return upTo(this, nullptr).inverted().map(point);
}

// The scale is reset so that the natural width can be measured: if that is 50, a width of 100
// gives scale 2. An object without any width keeps scale 1, which avoids a division by zero.
void DisplayObject::setWidth(double width) {
    setScaleX(1);
    if (const double natural = bounds().width; natural != 0) {
        setScaleX(width / natural);
    }
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = bounds().height; natural != 0) {
        setScaleY(height / natural);
    }
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(getTransformationMatrix(targetSpace));
}

Rectangle DisplayObject::boundsUnder(const Matrix& matrix) const {
    return matrix.mapBounds(localBounds());
}

// A scale of 0 on either axis makes the determinant 0: the object is flat and covers nothing.
bool DisplayObject::hasVisibleArea() const {
    return _visible && _alpha > 0 && transformationMatrix().determinant() != 0;
}

void DisplayObject::setFilter(Filter* filter) {
    _filter = filter;
}

// The mask stands in this object's units, so its bounds can be compared with the point directly.
// Its box decides, not its shape.
DisplayObject* DisplayObject::hitTest(Point point) {
    const bool takesTouch = _visible && _touchable && (!_mask || _mask->bounds().contains(point));
    return takesTouch ? objectAt(point) : nullptr;
}

DisplayObject* DisplayObject::objectAt(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

// Keeps one frame timer for as long as there is a listener for "enterFrame"; the `pending` test
// prevents a second. The parent is told of every change.
void DisplayObject::onListenersChanged() {
    if (!hasEventListener(EnterFrameEvent::ENTER_FRAME)) {
        _enterFrame.cancel();
    } else if (!_enterFrame.pending()) {
        _enterFrame = Scheduler::current().frames().everyFrame({this, &DisplayObject::onFrame});
    }
    if (_parent) {
        _parent->onChildListenersChanged(*this);
    }
}

// The timer also runs while the object is off the stage, so the event is held back here.
void DisplayObject::onFrame(Seconds elapsed) {
    if (_stage) {
        dispatchEvent(EnterFrameEvent(elapsed));
    }
}

} // namespace vavar
