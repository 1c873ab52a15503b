#pragma once

#include "gamePlatform/controllers/gfx/LevelPlay.h"

namespace vavar {

struct EndLevelInfo;

/// What a win has to show to friends. Both operations look at the player as the player was before
/// the win: the number of unlocked levels, and the frontier level, are given as they were then.
class PlayBrags final : public LevelPlay {
public:
    /// Nobody brags about the first few levels.
    static constexpr int LEVELS_NEEDED = 5;

    PlayBrags(SystemController& system, LevelData& level) : LevelPlay(system, level) {}

    /// Fills in the friends whom the player has overtaken, at most once in a run.
    void checkBrag(EndLevelInfo& info, int unlockedLevels) const;
    /// Posts the first win of a level that the configuration lists as a milestone.
    void checkZovozPost(int frontier) const;

private:
    [[nodiscard]] UserData* findBeatenScore(const EndLevelInfo& info) const;
    [[nodiscard]] bool isMilestone(int number) const;
};

} // namespace vavar
