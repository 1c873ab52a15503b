#pragma once

#include "runtime/display/Sprite.h"

namespace vavar {

class Map;

/// The types under which elements are registered and filed.
struct MapElementType {
    static constexpr std::string_view BACKGROUND = "background";
    static constexpr std::string_view BACKGROUND_TILE = "background_tile";
    static constexpr std::string_view LIMITER = "limiter";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view LEVEL_CHARACTER = "level_character";
    static constexpr std::string_view LEVEL_FRIENDS = "level_friends";
    static constexpr std::string_view BUTTON_CURRENT = "buttonCurrent";
};

/// Base of the things on a map that finish their set-up once they stand in a layer.
class MapElement : public Sprite {
protected:
    MapElement();

    virtual void onAdded() = 0;
    /// Null while the element is on none.
    [[nodiscard]] Map* map();
    /// The layer finds its elements by their boxes, so it must hear of every change to one.
    void announceBounds();
};

} // namespace vavar
