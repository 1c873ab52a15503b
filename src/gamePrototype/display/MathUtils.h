#pragma once

#include "runtime/base/Random.h"

#include <cmath>

namespace vavar::match3 {

/// Chance for the views. It has a generator of its own, so that showing a game never changes it.
struct MathUtils {
    [[nodiscard]] static Random& random() {
        thread_local Random generator;
        return generator;
    }

    /// For whole bounds, a whole number between them, both included.
    [[nodiscard]] static double randRange(double minimum, double maximum) {
        return std::floor(random().next() * (maximum - minimum + 1)) + minimum;
    }
};

} // namespace vavar::match3
