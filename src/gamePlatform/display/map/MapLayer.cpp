#include "gamePlatform/display/map/MapLayer.h"

#include "gamePlatform/display/map/MapEvents.h"
#include "runtime/display/Painter.h"

namespace vavar {

void MapLayer::addChildAt(DisplayObject* child, int index) {
    if (child && child->parent() != this) {
        child->addEventListener(MapElementEvent::BOUNDS_CHANGE, {this, &MapLayer::onBoundsChange});
        _hash.insert(child, child->bounds());
        if (auto* animation = as<IAnimatable>(child)) {
            _animatables.push_back({child, animation});
        }
    }
    DisplayObjectContainer::addChildAt(child, index);
    _followersKnown = false;
}

Ref<DisplayObject> MapLayer::removeChildAt(int index, bool dispose) {
    const Ref self(this);
    Ref<DisplayObject> child = DisplayObjectContainer::removeChildAt(index, dispose);
    child->removeEventListenersOf(this);
    std::erase_if(_animatables, [&](const Animatable& animatable) { return animatable.element == child; });
    _hash.remove(child);
    _dictionary.erase(child);
    // A listener may remove an element while the frame's candidates are being drawn.
    std::ranges::replace(_list, child.get(), nullptr);
    _followers.clear();
    _followersKnown = false;
    return child;
}

DisplayObject* MapLayer::objectAt(Point point) {
    if (clipRect() && !clipRect()->contains(point)) {
        return nullptr;
    }
    // The hash cuts every box, and the point's own, to whole units, which can leave a box short of
    // a cell that its element reaches by less than one; a few units around the point make up for it.
    constexpr double REACH = 3;
    std::vector<std::pair<int, Ref<DisplayObject>>> candidates;
    for (SpatialHash::Key key : _hash.select({point.x - REACH, point.y - REACH, 2 * REACH, 2 * REACH})) {
        auto* element = static_cast<DisplayObject*>(key);
        candidates.emplace_back(getChildIndex(element), element);
    }
    std::ranges::sort(candidates, std::greater{}, &std::pair<int, Ref<DisplayObject>>::first);
    for (const auto& [index, element] : candidates) {
        if (element->parent() != this) {
            continue;
        }
        if (DisplayObject* hit = childAt(*element, point)) {
            return hit;
        }
    }
    return nullptr;
}

void MapLayer::onChildListenersChanged(DisplayObject& /*child*/) {
    _followersKnown = false;
}

// Only the layer and its own elements follow the viewport. Looking through the pieces inside them
// too, as many as a crowd of friends brings, would cost every frame of a scroll; so would looking
// through the elements themselves again on every frame, when only a few of them follow it.
void MapLayer::setViewport(const Rectangle& viewport) {
    if (std::exchange(_viewport, viewport) == viewport) {
        return;
    }
    if (!std::exchange(_followersKnown, true)) {
        _followers.clear();
        for (const Ref<DisplayObject>& element : children()) {
            if (element->hasEventListener(MapElementEvent::VIEWPORT_CHANGE)) {
                _followers.emplace_back(element);
            }
        }
    }
    std::vector<Ref<EventDispatcher>> listening;
    listening.reserve(_followers.size() + 1);
    if (hasEventListener(MapElementEvent::VIEWPORT_CHANGE)) {
        listening.emplace_back(this);
    }
    listening.insert(listening.end(), _followers.begin(), _followers.end());
    MapViewportEvent event(viewport);
    broadcast(event, listening);
}

void MapLayer::advanceTime(Seconds elapsed) {
    const Ref self(this);
    // By index, since an element may add or remove others as it moves.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < _animatables.size(); ++index) {
        const Animatable animatable = _animatables[index];
        animatable.animation->advanceTime(elapsed);
    }
}

void MapLayer::render(Painter& painter) {
    _list.clear();
    _hash.select(_viewport, _list);
    for (SpatialHash::Key candidate : _list) {
        auto* element = static_cast<DisplayObject*>(candidate);
        if (element && element->bounds().intersects(_viewport)) {
            draw(painter, element);
        }
    }
    rollOutUndrawn();
    ++_step;
}

void MapLayer::onBoundsChange(Event& event) {
    DisplayObject* element = as<DisplayObject>(event.currentTarget());
    _hash.update(element, element->bounds());
}

void MapLayer::draw(Painter& painter, DisplayObject* element) {
    const Ref kept(element);
    if (const bool isNew = _dictionary.insert_or_assign(element, _step).second; isNew) {
        element->dispatchEventWith(MapElementEvent::ROLL_IN);
    }
    painter.draw(*element);
}

void MapLayer::rollOutUndrawn() {
    std::vector<Ref<DisplayObject>> leaving;
    for (const auto& [element, step] : _dictionary) {
        if (step != _step) {
            leaving.emplace_back(element);
        }
    }
    for (const auto& element : leaving) {
        _dictionary.erase(element);
        element->dispatchEventWith(MapElementEvent::ROLL_OUT);
    }
}

} // namespace vavar
