#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Geometry.h"

namespace vavar {

/// What passes between a layer and its elements.
struct MapElementEvent {
    /// An element that has moved or changed its size sends this on itself.
    static constexpr std::string_view BOUNDS_CHANGE = "elementBoundsChange";
    /// The element has come into view, or left it.
    static constexpr std::string_view ROLL_IN = "elementRollIn";
    static constexpr std::string_view ROLL_OUT = "elementRollOut";
    static constexpr std::string_view VIEWPORT_CHANGE = "mapViewportChange";
};

/// Reaches a layer and everything in it.
class MapViewportEvent final : public Event {
public:
    explicit MapViewportEvent(const Rectangle& viewport)
        : Event(MapElementEvent::VIEWPORT_CHANGE), viewport(viewport) {}

    const Rectangle viewport;
};

/// What is sent on the map itself.
class MapEvent final : public Event {
public:
    /// The last of its tiles has loaded.
    static constexpr std::string_view MAP_READY = "mapReady";
    static constexpr std::string_view MAP_RESIZE = "mapRescale";

    explicit MapEvent(std::string_view type, std::string ident = {}, bool bubbles = false)
        : Event(type, bubbles), ident(std::move(ident)) {}

    const std::string ident;
};

} // namespace vavar
