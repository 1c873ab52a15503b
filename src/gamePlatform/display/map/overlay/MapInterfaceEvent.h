/*
 * Names the types of event by which the map's overlay passes requests on. The class adds no fields
 * to Event, so the type string is what tells one request from another.
 */
#pragma once

#include "runtime/base/Event.h"

namespace vavar {

/// What the map's overlay asks of its controller.
class MapInterfaceEvent final : public Event {
public:
    static constexpr std::string_view ADD_HEALTH = "addHealth";
    static constexpr std::string_view ADD_MONEY = "addMoney";
    static constexpr std::string_view INVITE = "invite";
    static constexpr std::string_view MAIL = "mail";
    static constexpr std::string_view TOGGLE_FULLSCREEN = "toggleFullscreen";
    static constexpr std::string_view TOGGLE_SOUND = "toggleSound";
    static constexpr std::string_view TOGGLE_MUSIC = "toggleMusic";

    using Event::Event;
};

} // namespace vavar
