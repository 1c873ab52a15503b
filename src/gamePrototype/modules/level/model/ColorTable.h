#pragma once

#include "runtime/base/Random.h"

#include <vector>

namespace vavar::match3 {

/// The kinds of item that a level deals, and how often each comes.
struct ColorTable {
    /// What a draw gives when there is nothing to draw.
    static constexpr int NOTHING = 0;

    /// A set of kinds: bit n stands for kind n.
    using Kinds = unsigned;
    [[nodiscard]] static constexpr Kinds bitOf(int kind) { return kind > 0 && kind < 32 ? 1U << kind : 0; }

    /// Draws by weight among the kinds that are not forbidden. In a table with no weights at all
    /// every kind is as likely as the others.
    [[nodiscard]] int getRandomIdWithWeight(Random& random, Kinds forbidden = 0) const;
    /// The first kind that is not forbidden, whatever its weight.
    [[nodiscard]] int firstAllowed(Kinds forbidden) const;

    std::vector<int> graphicIds;
    /// The cumulative shares; the last is 1.
    std::vector<double> graphicProb;
};

} // namespace vavar::match3
