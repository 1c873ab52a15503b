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

    /// Credits the rewards of a win that is about to be saved, and tells what there is to show.
    [[nodiscard]] EndLevelInfo rewardWin(const IGamePrototype& scene, int points);
    /// Every status but that of a win is a loss.
    void save(const IGamePrototype& scene, std::string_view status, int points);
    /// What follows once the level is closed: the upload, and perhaps a gift or a promotion.
    void followUp(std::string_view status);

    /// The play that was saved was the level's first pass.
    [[nodiscard]] bool openedNextLevel() const { return _isFirstPass; }

private:
    void writeWin(const IGamePrototype& scene, int points);
    void writeLoss();
    void trackStars();
    [[nodiscard]] bool hasLimitedLives() const;

    Ref<PlayAnalytics> _analytics;
    bool _isFirstPass = false;
};

} // namespace vavar
