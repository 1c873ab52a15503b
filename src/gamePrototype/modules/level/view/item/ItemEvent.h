#pragma once

#include "gamePrototype/modules/level/model/vo/Direction.h"
#include "runtime/input/TouchEvent.h"

namespace vavar::match3 {

/// A finger on an item. It bubbles to the board's view.
class ItemEvent final : public Event {
public:
    /// These two come when the finger comes down, in this order.
    static constexpr std::string_view BEGAN = "began";
    static constexpr std::string_view TARGET_TAP = "targetTap";
    /// A swipe; at most one for each touch.
    static constexpr std::string_view DIRECTION = "direction";

    ItemEvent(std::string_view type, int itemId, Touch finger, Direction swipe = Direction::NONE)
        : Event(type, true), id(itemId), touch(std::move(finger)), direction(swipe) {}

    int id;
    Touch touch;
    Direction direction;
};

} // namespace vavar::match3
