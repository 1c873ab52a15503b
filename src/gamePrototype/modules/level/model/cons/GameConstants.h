#pragma once

#include "runtime/base/Clock.h"

#include <algorithm>
#include <cmath>

namespace vavar::match3 {

/// The size of a cell and the law by which items fall.
struct GameConstants {
    static constexpr int CELL_SIZE = 77;

    /// How long a fall of that many cells takes. Ten take a second.
    [[nodiscard]] static Seconds getGravityTime(int offset) { return std::sqrt(std::max(offset, 0) / 10.0); }
    /// The easing of a fall.
    [[nodiscard]] static constexpr double gravity(double ratio) { return ratio * ratio; }
};

} // namespace vavar::match3
