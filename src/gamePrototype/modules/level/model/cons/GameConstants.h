#pragma once

#include "runtime/base/Clock.h"

#include <array>
#include <cmath>

namespace vavar::match3 {

/// The size of a cell and the law by which items fall.
struct GameConstants {
    static constexpr int CELL_SIZE = 77;
    static constexpr std::size_t LONGEST_LISTED_FALL = 99;

    /// How long a fall of 0 to 99 cells takes: ten take a second, and the time grows with the root
    /// of the distance.
    static inline const std::array<Seconds, LONGEST_LISTED_FALL + 1> gravityMapper = [] {
        std::array<Seconds, LONGEST_LISTED_FALL + 1> times{};
        for (std::size_t cells = 0; cells < times.size(); ++cells) {
            times[cells] = std::sqrt(static_cast<double>(cells) / 10.0);
        }
        return times;
    }();

    /// A fall of no cells takes no time; one longer than the table goes on by the same law.
    [[nodiscard]] static Seconds getGravityTime(int offset) {
        if (offset <= 0) {
            return 0;
        }
        const auto cells = static_cast<std::size_t>(offset);
        return cells < gravityMapper.size() ? gravityMapper[cells] : std::sqrt(offset / 10.0);
    }
    /// The easing of a fall.
    [[nodiscard]] static constexpr double gravity(double ratio) { return ratio * ratio; }
};

} // namespace vavar::match3
