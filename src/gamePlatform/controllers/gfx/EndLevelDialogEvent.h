#pragma once

#include "runtime/base/Event.h"

namespace vavar {

class UserLevelData;

/// The player's choice after a lost level, dispatched by the end dialog.
class EndLevelDialogEvent final : public Event {
public:
    static constexpr std::string_view RESTART = "restart";
    static constexpr std::string_view RESTART_FREE = "restart_free";
    static constexpr std::string_view BUY_BUBBLES = "buyBubbles";
    static constexpr std::string_view GIVE_UP = "giveUp";
    /// Sent on the stage by any end dialog that has closed.
    static constexpr std::string_view CLOSE = "endLevelClose";

    EndLevelDialogEvent(std::string_view type, UserLevelData* played, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), level(played) {}

    UserLevelData* level;
    /// With `CLOSE`: the player went on to the next level.
    bool continuePressed = false;
};

} // namespace vavar
