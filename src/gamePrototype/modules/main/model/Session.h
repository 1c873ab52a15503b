#pragma once

#include "gamePrototype/Boosters.h"
#include "gamePrototype/balance/BalanceLevel.h"
#include "gamePrototype/modules/main/model/Task.h"

namespace vavar::match3 {

/// The level being played: its moves, score and goals. Only the logic commands write it.
struct Session final : Unit {
    using Unit::Unit;

    [[nodiscard]] const FieldTable& fields() const override;
    /// Starts a level afresh. The regime, the star scores and the level's key stay.
    void init() override;

    [[nodiscard]] bool tasksDone() const;
    /// The stars that the score has earned.
    [[nodiscard]] int starsReached() const;

    int level_id = 0;
    Regime regime = Regime::UNSET;
    int moves = 0;
    int currentScore = 0;
    int currentStars = 0;
    int lastColor = 0;
    StarScores stars{};
    int totalBar = 0;
    SessionTaskStore tasks{"tasks"};
    /// The goals are reached and the board is playing out the moves that are left.
    bool isSuper = false;
    /// The facade has been told that every goal is reached.
    bool goalsAnnounced = false;
    bool isFinish = false;
    bool isSuccess = false;
    /// The board takes input.
    bool enabled = false;
};

} // namespace vavar::match3
