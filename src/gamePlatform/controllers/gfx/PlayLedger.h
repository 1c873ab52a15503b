#pragma once

#include "gamePlatform/controllers/gfx/LevelPlay.h"
#include "gamePlatform/data/level/EndLevelInfo.h"

namespace vavar {

class IGamePrototype;
class PlayAnalytics;

/// Writes a play into the player's record: its start, its restarts and its one result, with the
/// lives that they cost and the rewards that they earn.
class PlayLedger final : public LevelPlay {
public:
    PlayLedger(SystemController& system, LevelData& level, PlayAnalytics& analytics);

    /// The stars that a score earns in this level.
    [[nodiscard]] int lightedStars(int points) const;

    void trackAmulets();
    /// Takes the cost of starting, and marks the level as open so that killing the game is no way out.
    void start();
    /// Throws, having changed nothing, if the lives do not cover a charge.
    void restart(const IGamePrototype& scene, bool charge);

    /// Saves a win that is still playing out, as far as it has come, and closes the level's open
    /// mark: killing the game from here on neither loses the win nor costs a life. A three-star
    /// reward that the points have earned, and the booster pack of a first pass, are credited in the
    /// same write. Any number of times.
    void saveReached(int points);

    /// Credits the rewards of a win that is about to be saved, and tells what there is to show.
    [[nodiscard]] EndLevelInfo rewardWin(const IGamePrototype& scene, int points);
    /// Every status but that of a win is a loss.
    void save(const IGamePrototype& scene, std::string_view status, int points);
    /// What follows once the level is closed: the upload, and perhaps a gift or a promotion.
    void followUp(std::string_view status);

    /// The player's number of unlocked levels before this play was won.
    [[nodiscard]] int unlockedLevelsBefore() const { return before().unlockedLevels; }

    /// The play that was saved was the level's first pass.
    [[nodiscard]] bool openedNextLevel() const { return _isFirstPass; }

private:
    /// The player's record of the level as it was before this play reached its goals.
    struct Before {
        int points = 0;
        int stars = 0;
        bool passed = false;
        int unlockedLevels = 0;
        /// The number of the player's last unlocked level.
        int frontier = 0;
    };

    [[nodiscard]] Before before() const;
    void creditRewards(const EndLevelInfo::Rewards& rewards);
    void writeWin(const IGamePrototype& scene, int points);
    void writeLoss();
    void trackStars();
    [[nodiscard]] bool hasLimitedLives() const;

    Ref<PlayAnalytics> _analytics;
    bool _isFirstPass = false;
    std::optional<Before> _before;
    /// Those that the save of the reached goals credited already.
    std::optional<EndLevelInfo::Rewards> _threeStarRewards;
    /// The save of the reached goals added the first pass's booster pack.
    bool _startBoosterCredited = false;
};

} // namespace vavar
