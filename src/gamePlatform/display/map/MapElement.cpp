/*
 * Lets an element set itself up when it is added to a parent, and gives it the means to find its
 * map and report a changed box.
 */
#include "gamePlatform/display/map/MapElement.h"

#include "gamePlatform/display/map/Map.h"
#include "gamePlatform/display/map/MapEvents.h"

namespace vavar {

MapElement::MapElement() {
    addEventListener(DisplayEvent::ADDED, {this, [this](Event& event) {
                                               // An ADDED whose target is something inside the
                                               // element must not run the set-up again.
                                               if (event.target() == this) {
                                                   onAdded();
                                               }
                                           }});
}

Map* MapElement::map() {
    return Map::getAncestorMapOf(this);
}

void MapElement::announceBounds() {
    dispatchEventWith(MapElementEvent::BOUNDS_CHANGE);
}

} // namespace vavar
