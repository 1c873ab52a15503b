#pragma once

#include "gamePlatform/controllers/gfx/LevelPlay.h"
#include "gamePlatform/data/level/EndLevelInfo.h"
#include "gamePlatform/data/user/CreditJournal.h"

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
    /// did not have before (the three-star reward, the booster pack and the other unlocks of a first
    /// pass, with the notes of their dialogs), and the rewards of the play's balls once the play
    /// has them. The record and this play's receipt tell what has been paid, so this may run any
    /// number of times: when the goals are reached, when the game goes to the background while the
    /// win plays out, at the end line, and as the play closes.
    void creditWin(const IGamePrototype& scene, int points, const EndLevelInfo::Rewards& fromBalls = {},
                   CreditJournal::Tell tell = {});

    /// Credits the win with the points that the board has at the close, and tells the social
    /// network of the score and the post that it is worth once that is on disk. Returns what the
    /// end dialog shows.
    [[nodiscard]] EndLevelInfo closeWin(const IGamePrototype& scene, int points);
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
        /// The balls' rewards come once, with the end of the play.
        bool ballsPaid = false;
        /// How many of the game's obstacles have been credited.
        std::size_t obstaclesMet = 0;
    };

    [[nodiscard]] Before before() const;
    void creditRewards(const EndLevelInfo::Rewards& rewards);
    void writeWin(int points);
    void writeLoss();
    void trackStars();
    [[nodiscard]] bool hasLimitedLives() const;

    Ref<PlayAnalytics> _analytics;
    bool _isFirstPass = false;
    std::optional<Receipt> _receipt;
};

} // namespace vavar
