/*
 * Builds a map by passing each element record to the handler registered for its type, and shows
 * part of it through a viewport. Handlers add elements to numbered layers, which are made on
 * demand and receive the viewport and the passing time. Scrolling shifts the container the
 * opposite way. When the shared semaphore turns idle, the map announces that it is ready.
 */
#include "gamePlatform/display/map/Map.h"

#include "gamePlatform/data/proto/MapPrototype.h"
#include "gamePlatform/display/map/MapEvents.h"
#include "runtime/base/Errors.h"
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"

namespace vavar {
namespace {

// Made on the first call, so a handler can be registered before this file's own statics would have
// been set up.
std::map<std::string, Map::ElementHandler>& factories() {
    static std::map<std::string, Map::ElementHandler> byType;
    return byType;
}

double shareOf(double travelled, double range) {
    // Both numbers lose their fractions: 250.7 out of 1000.4 gives 250 / 1000 = 0.25. A map with
    // no room to scroll gives 0 instead of a division by zero.
    return toInt32(range) == 0 ? 0 : std::trunc(travelled) / std::trunc(range);
}

} // namespace

void Map::registerElementHandler(std::string_view type, ElementHandler handler) {
    factories()[std::string(type)] = handler;
}

Ref<Map> Map::fromPrototype(const MapPrototype& source) {
    auto map = make<Map>(source.bounds());
    for (const Value& record : source.elements()) {
        map->build(record);
    }
    return map;
}

Map* Map::getAncestorMapOf(DisplayObject* object) {
    while (object && !as<Map>(object)) {
        object = object->parent();
    }
    return as<Map>(object);
}

int Map::integerOf(const Value& value) {
    return toInt32(parseLeadingInteger(value.toString()));
}

Map::Map(const Rectangle& bounds) : _bounds(bounds), _viewport(bounds) {
    Sprite::addChildAt(_container, 0);
    _semaphore->addEventListener(Event::CHANGE, {this, &Map::onSemaphoreChange});
}

DisplayObject* Map::addElement(DisplayObject* child, std::string_view childType, int layerIndex) {
    if (!child) {
        throw Error("Parameter child must be non-null");
    }
    // The layer must be made here first. Left to `addLayerChild`, a missing one would be a plain
    // sprite, and the loops that cast each layer to `MapLayer` would get null.
    getLayer(layerIndex, true);
    _childrenByType[std::string(childType)].emplace_back(child);
    return _container->addLayerChild(layerIndex, child);
}

std::vector<Ref<DisplayObject>> Map::getElementsByType(std::string_view type) const {
    std::vector<Ref<DisplayObject>> elements;
    if (const auto found = _childrenByType.find(type); found != _childrenByType.end()) {
        for (const Weak<DisplayObject>& element : found->second) {
            // The index holds weak references and is not told of removals, so elements that have
            // died or left the map are filtered out here.
            if (element && contains(element.get())) {
                elements.push_back(element.lock());
            }
        }
    }
    return elements;
}

MapLayer* Map::getLayer(int layerIndex, bool create) {
    if (create && !_container->getLayer(layerIndex)) {
        const auto layer = make<MapLayer>();
        // A layer that is made while the map is shown must not wait for the next scroll to draw.
        layer->setViewport(_viewport);
        _container->addLayer(layerIndex, layer);
    }
    return as<MapLayer>(_container->getLayer(layerIndex));
}

void Map::setViewport(const Rectangle& viewport) {
    _viewport = viewport;
    // A viewport at (300, 200) puts the container at (-300, -200), which brings that map point to
    // this sprite's origin.
    _container->setPosition(-viewport.x, -viewport.y);
    // By index, so that a listener that changes the layers cannot break the loop.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < _container->layers().size(); ++index) {
        as<MapLayer>(_container->layers()[index])->setViewport(_viewport);
    }
}

double Map::parallaxX() const {
    return shareOf(_viewport.x - _bounds.x, _bounds.width - _viewport.width);
}

double Map::parallaxY() const {
    return shareOf(_viewport.y - _bounds.y, _bounds.height - _viewport.height);
}

void Map::advanceTime(Seconds elapsed) {
    // Holds the map for the length of the loop, in case something that a layer does releases the
    // last other reference.
    const Ref self(this);
    // By index, as above.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0; index < _container->layers().size(); ++index) {
        as<MapLayer>(_container->layers()[index])->advanceTime(elapsed);
    }
}

void Map::addChildAt(DisplayObject* /*child*/, int /*index*/) {
    throw Error("Use addElement method");
}

void Map::onDispose() {
    // Loading that ends later must not announce a map that is gone.
    _semaphore->removeEventListeners();
    _childrenByType.clear();
    Sprite::onDispose();
}

// A record without a type stops the whole build, while an unknown type just costs that one
// element.
void Map::build(const Value& record) {
    if (!record["type"].hasValue()) {
        throw Error("Each element must have 'type' property");
    }
    const std::string type = record["type"].toString();
    if (const auto factory = factories().find(type); factory != factories().end()) {
        factory->second(*this, record);
    } else {
        logDebug("[Map] Factory for element type '{}' is not registered, element was ignored", type);
    }
}

void Map::place(DisplayObject* element, const Value& record) {
    // A missing coordinate or layer counts as 0. The record's type is also the key under which
    // `getElementsByType` finds the element.
    element->setPosition(integerOf(record["x"]), integerOf(record["y"]));
    addElement(element, record["type"].toString(), integerOf(record["layer"]));
}

void Map::onSemaphoreChange() {
    if (!isBusy()) {
        dispatchEvent(MapEvent(MapEvent::MAP_READY));
    }
}

} // namespace vavar
