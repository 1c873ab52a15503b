#pragma once

#include "runtime/base/Event.h"

#include <cstdint>

namespace vavar {

/// What the game tells its host about its loading.
class GameActionsProgressEvent final : public Event {
public:
    static constexpr std::string_view GAME_ACTION_PROGRESS = "GAME_ACTION_PROGRESS";
    static constexpr std::string_view GAME_ACTIONS_COMPLETE = "GAME_ACTIONS_COMPLETE";

    GameActionsProgressEvent(std::string_view type, std::uint32_t action, std::uint32_t actionCount, double progress)
        : Event(type), action(action), actionCount(actionCount), progress(progress) {}

    std::uint32_t action;
    std::uint32_t actionCount;
    double progress;
};

/// What a mediator tells the game when a window of the host closes.
class EnvironmentMediatorEvent final : public Event {
public:
    static constexpr std::string_view PLATFORM_WINDOW_CLOSED = "platformWindowClosed";

    using Event::Event;
};

} // namespace vavar
