#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vavar {

/// Why a play ended. A level that is still being played has the empty reason.
struct EndLevelReason {
    static constexpr std::string_view WIN = "good";
    static constexpr std::string_view BAD_NO_BUBBLES = "bad_no_bubbles";
    static constexpr std::string_view BAD_OBSTACLE_ACTIVATED = "bad_obstacle_activated";
    static constexpr std::string_view BAD_GOALS_FAIL = "bad_goal_fail";
    static constexpr std::string_view USER_EXIT_FROM_LEVEL = "bad_USER_EXIT_FROM_LEVEL";

    [[nodiscard]] static constexpr bool isBad(std::string_view reason) { return reason.starts_with("bad"); }

    /// The reason as analytics names it; empty for any other text.
    [[nodiscard]] static constexpr std::string_view shortForm(std::string_view reason) {
        constexpr std::array<std::pair<std::string_view, std::string_view>, 5> FORMS{{
            {WIN, "win"},
            {BAD_NO_BUBBLES, "turns"},
            {BAD_OBSTACLE_ACTIVATED, "obstacle"},
            {BAD_GOALS_FAIL, "goals"},
            {USER_EXIT_FROM_LEVEL, "close"},
        }};
        for (const auto& [full, brief] : FORMS) {
            if (full == reason) {
                return brief;
            }
        }
        return {};
    }
};

} // namespace vavar
