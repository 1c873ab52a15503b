/*
 * Answers questions about a play from its level configuration, falling back to an empty mode and
 * no charges without one.
 */
#include "gamePlatform/data/level/LevelData.h"

#include "runtime/base/Numbers.h"

namespace vavar {

std::string LevelData::levelMode() const {
    // Nothing is cached while `levelConfig` is null, so a later call can still find the mode.
    if (!_levelMode && levelConfig) {
        _levelMode = levelConfig->levelMode();
    }
    return _levelMode.value_or("");
}

int LevelData::boosterChargesTotal() const {
    const auto booster = levelConfig ? levelConfig->boosterConfig() : std::nullopt;
    return booster ? toInt32(booster->value) : 0;
}

} // namespace vavar
