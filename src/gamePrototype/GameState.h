#pragma once

#include "gamePrototype/balance/LevelNames.h"

#include <string>
#include <vector>

namespace vavar::match3 {

/// What the platform may know of the open level.
struct GameState {
    static constexpr std::string_view MAP = "map";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view LEVEL_FINISH = "levelFinish";

    std::string ident;
    /// The level's moves and all that were added. Those of the super phase do not count as made.
    int maxTurns = 0;
    int turnsMade = 0;
    int shuffles = 0;

    /// One entry for each goal when the moves ran out; empty after a win.
    std::vector<int> tasks_left;
    std::vector<int> tasks_all;
    std::vector<TasksType> tasks_type;
};

} // namespace vavar::match3
