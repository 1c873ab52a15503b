#pragma once

#include <string_view>

namespace vavar {

/// Where a level stands for the player. Every passed level counts as `PASSED_BEST`; the other
/// passed state exists only in skins.
enum class MapLevelButtonState {
    CURRENT,
    CURRENT_GATE,
    LOCKED_BEFORE_GATE,
    LOCKED_GATE,
    LOCKED_AFTER_GATE,
    PASSED_GOOD,
    PASSED_BEST,
};

[[nodiscard]] constexpr bool isPassed(MapLevelButtonState state) {
    return state == MapLevelButtonState::PASSED_GOOD || state == MapLevelButtonState::PASSED_BEST;
}

[[nodiscard]] constexpr bool isCurrent(MapLevelButtonState state) {
    return state == MapLevelButtonState::CURRENT || state == MapLevelButtonState::CURRENT_GATE;
}

[[nodiscard]] constexpr bool isLocked(MapLevelButtonState state) {
    return !isPassed(state) && !isCurrent(state);
}

/// The state as the skin names it.
[[nodiscard]] constexpr std::string_view toString(MapLevelButtonState state) {
    constexpr std::string_view NAMES[] = {"current", "currentGated", "locked", "gated", "remote", "good", "best"};
    return NAMES[static_cast<int>(state)];
}

} // namespace vavar
