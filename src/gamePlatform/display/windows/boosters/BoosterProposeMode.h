#pragma once

#include "gamePlatform/controllers/BuyController.h"

#include <string>

namespace vavar {

/// What a player who keeps losing a level is offered with a pack of boosters, and when.
struct BoosterProposeMode {
    static constexpr std::string_view EXTENDED_PACK = BuyController::MODE_FREE;
    static constexpr std::string_view LIFE = BuyController::MODE_LIFE;
    static constexpr std::string_view BUBBLES = BuyController::MODE_BUBBLES;
    /// No offer: the booster's button only draws attention to itself.
    static constexpr std::string_view HIGHLIGHT = "highlight";

    /// The three offers take turns, at every second attempt at first and at every third later.
    [[nodiscard]] static std::string_view getMode(int attempt);
    /// The offer's name in analytics.
    [[nodiscard]] static std::string getStatisticId(std::string_view boosterIdent, std::string_view mode);
};

} // namespace vavar
