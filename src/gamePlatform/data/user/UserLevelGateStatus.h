#pragma once

#include <string_view>

namespace vavar {

/// What stands before a player's frontier level. `OPENED_BY_BUY` is never computed: whoever takes
/// the payment passes it on as the reason.
enum class UserLevelGateStatus { ABSENT, LOCKED, OPENED_BY_FRIENDS, OPENED_BY_TIME, OPENED_BY_BUY };

[[nodiscard]] constexpr bool isOpen(UserLevelGateStatus status) {
    return status != UserLevelGateStatus::ABSENT && status != UserLevelGateStatus::LOCKED;
}

/// The status as analytics names it.
[[nodiscard]] constexpr std::string_view toString(UserLevelGateStatus status) {
    constexpr std::string_view NAMES[] = {"absent", "locked", "friends", "time", "buy"};
    return NAMES[static_cast<int>(status)];
}

} // namespace vavar
