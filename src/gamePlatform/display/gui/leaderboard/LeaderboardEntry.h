#pragma once

#include "gamePlatform/data/user/UserData.h"

namespace vavar {

/// One line of a leaderboard.
struct LeaderboardEntry {
    Ref<UserData> user;
    /// The user's record of the level; null for a friend who does not play and only fills the list.
    Ref<UserLevelData> level;

    /// More points come first, and fillers last.
    [[nodiscard]] bool ranksAbove(const LeaderboardEntry& other) const {
        return level && (!other.level || level->points() > other.level->points());
    }
};

} // namespace vavar
