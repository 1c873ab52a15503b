#pragma once

#include "gamePrototype/Boosters.h"
#include "gamePrototype/modules/main/model/Task.h"

namespace vavar::match3 {

/// What the HUD shows. Every update fires `diffSignal`, since the star fractions always count as new.
struct LevelGuiModel final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    Regime regime = Regime::UNSET;
    std::string movesTitle;
    int moves = 0;
    int scoreCurrent = 0;
    int scoreTotal = 0;
    int stars = 0;
    /// Where each star lies on the score bar; 0 if the level gives the bar no length.
    std::vector<double> starsPercetage;
    bool enabled = false;
    bool isSuper = false;
    TaskStore task{"task"};
    int targetTotal = 0;
    int targetCurrent = 0;
    int targetType = 0;
    bool targetSuccess = false;
};

} // namespace vavar::match3
