#pragma once

namespace vavar {

/// What a level can report about one play, for analytics.
struct GameSceneStatisticData {
    int shotFailsNum = 0;
    int bossNeighbors = 0;
};

} // namespace vavar
