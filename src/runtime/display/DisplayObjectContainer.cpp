/*
 * Keeps an ordered list of children, the first at the bottom, and carries adding, removing,
 * measuring, touching and drawing down to them. Adding and removing send events whose listeners
 * may change the same tree, so these methods hold references to what they work on and test the
 * parent again after each event. Parent and stage pointers are set for a whole subtree before it
 * hears that it has arrived, and are cleared after it hears that it is leaving.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/display/Filter.h"
#include "runtime/display/Painter.h"

#include <ranges>

namespace vavar {
namespace {

void checkIndex(int index, int count) {
    if (index < 0 || index >= count) {
        throw Error("Invalid child index");
    }
}

/// Unlike `Rectangle::united`, this counts a box without an area as a place that is reached.
Rectangle around(const Rectangle& first, const Rectangle& second) {
    // An empty box at 0, 0 and one of 10 by 10 at 50, 50 give a box from 0, 0 to 60, 60.
    return Rectangle::fromEdges(std::min(first.x, second.x), std::min(first.y, second.y),
                                std::max(first.right(), second.right()), std::max(first.bottom(), second.bottom()));
}

} // namespace

// Children may outlive the container through other references, so their pointers to it and to the
// stage are cleared. No events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (const Ref<DisplayObject>& child : _children) {
        child->_parent = nullptr;
        setStageOfTree(*child, nullptr);
    }
}

// Works on a copy because each removal changes the list, and goes from the topmost child down.
void DisplayObjectContainer::onDispose() {
    const auto children = _children;
    for (const Ref<DisplayObject>& child : children | std::views::reverse) {
        removeChild(child, true);
    }
    DisplayObject::onDispose();
}

void DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    if (!child) {
        throw Error("Parameter child must be non-null");
    }
    // Without this test the parent links could form a ring, and every walk up them would never
    // end.
    if (child->contains(this)) {
        throw Error("An object cannot be added to itself or to one of its descendants");
    }
    // One more than the last index is allowed, and appends.
    checkIndex(index, numChildren() + 1);
    // A child that is already here just changes places, without events. With three children, index
    // 3 passes the check above and is lowered to 2.
    if (child->_parent == this) {
        moveChild(getChildIndex(child), std::min(index, numChildren() - 1));
        return;
    }

    // The old parent may hold the last reference to the child, and a listener may drop the last
    // one to this container.
    const Ref<DisplayObject> self(this);
    const Ref<DisplayObject> kept(child);
    child->removeFromParent();
    // A listener that heard of the removal may have put the child elsewhere. Inserting it then
    // would leave it in two lists.
    if (child->_parent) {
        throw Error("The object was given another parent while it was being moved");
    }
    // The same listeners may have shortened this list, so the index is limited once more.
    _children.insert(_children.begin() + std::min(index, numChildren()), kept);
    child->_parent = this;
    // The stage is set before "added" goes out, so that its listeners can use it. If one of them
    // takes the child off again, `announceStage` finds no stage and sends nothing.
    setStageOfTree(*child, _stage);
    child->dispatchEventWith(DisplayEvent::ADDED, true);
    announceStage(*child, true);
}

// An object that is not a child here is left alone, and is not disposed either.
void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    if (const int index = getChildIndex(child); index >= 0) {
        removeChildAt(index, dispose);
    }
}

// If a listener for "removed" removes the child itself, the inner call finds `_leaving` set, sends
// no second event and finishes the removal. The outer call then sees that the parent has changed
// and skips its own steps, but still disposes the child if asked to.
Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    const Ref<DisplayObject> self(this);
    Ref<DisplayObject> child = getChildAt(index);

    // A listener may itself remove, move or dispose the child; it then comes through here again.
    if (!std::exchange(child->_leaving, true)) {
        child->dispatchEventWith(DisplayEvent::REMOVED, true);
    }
    if (child->_parent == this) {
        announceStage(*child, false);
    }
    if (child->_parent == this) {
        // The index is looked up afresh, since listeners may have shifted the list.
        _children.erase(_children.begin() + getChildIndex(child));
        child->_parent = nullptr;
        setStageOfTree(*child, nullptr);
    }
    child->_leaving = false;

    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    const Ref<DisplayObject> self(this);
    // The copy lets listeners change the list during the loop; `removeChild` passes over those
    // that have already gone.
    const auto children = _children;
    for (const Ref<DisplayObject>& child : children) {
        removeChild(child, dispose);
    }
}

// A whole subtree shares one stage, so testing the root is enough. Clearing `_announcedOnStage`
// makes the next arrival count as new.
void DisplayObjectContainer::setStageOfTree(DisplayObject& root, Stage* stage) {
    if (root._stage == stage) {
        return;
    }
    std::vector<Ref<DisplayObject>> tree;
    root.collectTree(tree);
    for (const Ref<DisplayObject>& object : tree) {
        object->_stage = stage;
        object->_announcedOnStage = false;
    }
}

// The tree is listed before the first event, so listeners can change it without disturbing the
// loop.
void DisplayObjectContainer::announceStage(DisplayObject& root, bool entered) {
    if (!root._stage) {
        return;
    }
    const DisplayObjectContainer* parent = root._parent;
    std::vector<Ref<DisplayObject>> tree;
    root.collectTree(tree);
    for (const Ref<DisplayObject>& object : tree) {
        // Whatever a listener has moved meanwhile has been told so by that move.
        const bool stillHere = root._parent == parent && root.contains(object) && object->_stage;
        // The event goes out only if the flag changes. An object that was taken away before it
        // heard "addedToStage" therefore hears no "removedFromStage" either.
        if (stillHere && std::exchange(object->_announcedOnStage, entered) != entered) {
            object->dispatchEventWith(entered ? DisplayEvent::ADDED_TO_STAGE : DisplayEvent::REMOVED_FROM_STAGE);
        }
    }
}

void DisplayObjectContainer::collectTree(std::vector<Ref<DisplayObject>>& objects) {
    objects.emplace_back(this);
    for (const Ref<DisplayObject>& child : _children) {
        child->collectTree(objects);
    }
}

void DisplayObjectContainer::collectListeners(std::string_view type, std::vector<Ref<EventDispatcher>>& listeners) {
    DisplayObject::collectListeners(type, listeners);
    for (const Ref<DisplayObject>& child : _children) {
        child->collectListeners(type, listeners);
    }
}

// The listeners are gathered, and held by references, before the first is told, so they may add or
// remove children while the event goes round.
void DisplayObjectContainer::broadcastEvent(Event& event) {
    // A map scrolls by telling its layers, each with many elements and few listeners, every frame.
    std::vector<Ref<EventDispatcher>> listening;
    collectListeners(event.type(), listening);
    broadcast(event, listening);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return _children[index];
}

// Searches direct children only. If several share the name, the lowest one is returned.
DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &DisplayObject::name);
    return child == _children.end() ? nullptr : child->get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto place = std::ranges::find(_children, child, &Ref<DisplayObject>::get);
    return place == _children.end() ? -1 : static_cast<int>(place - _children.begin());
}

// An object that is not a child has index -1 and makes this throw, whereas a target out of range
// is moved to the nearest end.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    checkIndex(from, numChildren());
    moveChild(from, std::clamp(index, 0, numChildren() - 1));
}

// Shifts the children in between by one place and sends no events. In A B C D, moving 0 to 2 gives
// B C A D, and moving 3 to 1 gives A D B C. Equal indices change nothing.
void DisplayObjectContainer::moveChild(int from, int to) {
    const auto first = _children.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

void DisplayObjectContainer::swapChildren(DisplayObject* first, DisplayObject* second) {
    const int firstIndex = getChildIndex(first);
    const int secondIndex = getChildIndex(second);
    // The smaller index is -1 if either object is missing, so one check covers both.
    checkIndex(std::min(firstIndex, secondIndex), numChildren());
    std::swap(_children[firstIndex], _children[secondIndex]);
}

// The sort is stable: children that compare as equal keep their order, and so do not change which
// covers which.
void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBelow) {
    std::ranges::stable_sort(_children,
                             [&](const auto& first, const auto& second) { return isBelow(*first, *second); });
}

Rectangle DisplayObjectContainer::childrenBoundsUnder(const Matrix& matrix) const {
    std::optional<Rectangle> all;
    // By index, since a child may lay itself out when it is measured.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Ref<DisplayObject> child = _children[i];
        // Each child is measured directly in the target space. Mapping a finished box instead
        // would make it too large under a rotation.
        const Rectangle box = child->boundsUnder(child->transformationMatrix().then(matrix));
        all = all ? around(*all, box) : box;
    }
    // Without children the result is an empty box at the place where this container's origin
    // lands.
    return all.value_or(Rectangle{matrix.tx, matrix.ty, 0, 0});
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& matrix) const {
    return clipped(childrenBoundsUnder(matrix), matrix);
}

Rectangle DisplayObjectContainer::drawnBoundsUnder(const Matrix& matrix) const {
    Rectangle all = boundsUnder(matrix);
    // By index, as above.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Ref<DisplayObject> child = _children[i];
        if (child->hasVisibleArea()) {
            const Matrix toTarget = child->transformationMatrix().then(matrix);
            // The margin is in the child's units, so it grows with the scale: 4 at a scale of 2
            // reaches 8 further on each side.
            const double reach = child->filter() ? child->filter()->margin() * toTarget.largestScale() : 0;
            all = all.united(child->drawnBoundsUnder(toTarget).inflated(reach, reach));
        }
    }
    return clipped(all, matrix);
}

// The clip rectangle is in this container's units, so it is mapped by the same matrix as the
// bounds before the two are intersected.
Rectangle DisplayObjectContainer::clipped(const Rectangle& bounds, const Matrix& matrix) const {
    return _clipRect ? bounds.intersection(matrix.mapBounds(*_clipRect)) : bounds;
}

DisplayObject* DisplayObjectContainer::objectAt(Point point) {
    if (_clipRect && !_clipRect->contains(point)) {
        return nullptr;
    }
    // Goes from the topmost child down. Testing a child may shorten the list, so the index is
    // limited each time: after index 5, with 3 children left, the next is 2.
    for (int i = numChildren() - 1; i >= 0; i = std::min(i, numChildren()) - 1) {
        const Ref<DisplayObject> child = _children[i];
        if (DisplayObject* hit = childAt(*child, point)) {
            return hit;
        }
    }
    return nullptr;
}

// A flat child has no inverse matrix to bring the point into its units, and cannot be hit. With
// `_touchGroup` set, the container answers in place of whichever descendant was hit.
DisplayObject* DisplayObjectContainer::childAt(DisplayObject& child, Point point) {
    const Matrix& matrix = child.transformationMatrix();
    if (matrix.determinant() == 0) {
        return nullptr;
    }
    DisplayObject* hit = child.hitTest(matrix.inverted().map(point));
    return hit && _touchGroup ? this : hit;
}

// Children are drawn first to last, so later ones cover earlier ones; `objectAt` searches the
// opposite way to match.
void DisplayObjectContainer::render(Painter& painter) {
    const Painter::Scope scope(painter);
    if (_clipRect) {
        painter.clipTo(*_clipRect);
    }
    // By index, since drawing a child may change the list.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < _children.size(); ++i) {
        painter.draw(*_children[i]);
    }
}

} // namespace vavar
