#pragma once

#include "gamePlatform/data/level/EndLevelReason.h"
#include "gamePlatform/data/money/MoneyData.h"
#include "gamePlatform/data/proto/RewardPrototype.h"
#include "gamePlatform/data/user/UserData.h"

#include <optional>
#include <string>
#include <vector>

namespace vavar {

/// What the level screen tells the end dialog about a play.
struct EndLevelInfo {
    using Rewards = std::vector<Ref<RewardPrototype>>;

    explicit EndLevelInfo(std::string_view why) : reason(why) {}

    [[nodiscard]] bool isWin() const { return reason == EndLevelReason::WIN; }

    Ref<UserLevelData> level;
    /// One of `EndLevelReason`.
    std::string reason;
    /// The obstacle that ended the level, if one did.
    std::string obstacle;
    /// Of this play, and the level's best before it.
    int score = 0;
    int prevScore = 0;
    int stars = 0;
    int prevStars = 0;

    /// After a loss: the price of playing on, and the booster that would come with the moves.
    Ref<MoneyData> cost;
    std::optional<std::string> boosterPropose;

    /// After a win: a friend who is stuck on this level, and one whose score has been beaten.
    Ref<UserData> beatByLevel;
    Ref<UserData> beatByScore;
    /// What the level itself paid out, and what its first three stars earned.
    Rewards rewardsFromBalls;
    Rewards rewardsForThreeStars;
};

} // namespace vavar
