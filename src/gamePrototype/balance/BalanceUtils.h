#pragma once

#include "gamePrototype/balance/BalanceLevel.h"

namespace vavar::match3 {

/// Makes a level easier for a player who keeps losing it.
class BalanceUtils {
public:
    /// Rewrites the weights to a total of about 1000. Each lost play moves one step's share of them
    /// from the level's own weights to the kinds that its goals ask for, up to half of all.
    static void adjustStartProbability(BalanceLevel& level, int lostPlays);
};

} // namespace vavar::match3
