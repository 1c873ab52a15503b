#pragma once

#include <string_view>

namespace vavar {

/// The names of the game's screens.
class ComponentRegistry {
public:
    static constexpr std::string_view MAP = "map";
    static constexpr std::string_view MAP_INTERFACE = "mapInterface";
    static constexpr std::string_view SCENE = "gamePrototype";

    /// The bubbling events of the map that are listened for at the application root.
    static constexpr std::string_view MAP_SHOW = "componentMapShow";
    static constexpr std::string_view MAP_READY = "componentMapReady";
};

} // namespace vavar
