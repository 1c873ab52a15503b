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

    /// Credits a win as far as it has come, and closes the level's open mark: its points and stars
    /// go into the level's record, and in the same durable write whatever they earn that the record
    /// did not have before (the three-star reward, the booster pack of a first pass), with the
    /// rewards of the play's balls when it ends. The record itself tells what has been paid, so
    /// this may run any number of times: when the goals are reached, when the game goes to the
    /// background while the win plays out, and at the end line.
    void creditWin(int points, const EndLevelInfo::Rewards& fromBalls = {});

    /// What the end dialog shows of the credited win, and the posts that it is worth.
    [[nodiscard]] EndLevelInfo showWin(const IGamePrototype& scene, int points);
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

    /// What this play's win has credited, kept for the end line to show. It decides no credit.
    struct Receipt {
        Before before;
        EndLevelInfo::Rewards threeStarRewards;
        EndLevelInfo::Rewards fromBalls;
    };

    [[nodiscard]] Before before() const;
    void creditRewards(const EndLevelInfo::Rewards& rewards);
    void writeWin(const IGamePrototype& scene, int points);
    void writeLoss();
    void trackStars();
    [[nodiscard]] bool hasLimitedLives() const;

    Ref<PlayAnalytics> _analytics;
    bool _isFirstPass = false;
    std::optional<Receipt> _receipt;
};

} // namespace vavar
