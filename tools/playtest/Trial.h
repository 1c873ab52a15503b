#pragma once

#include "playtest/HeadlessGame.h"

namespace vavar::match3 {

struct TrialOptions {
    int plays = 100;
    std::uint64_t seed = 1;
    Bot::Style bot = Bot::Style::GREEDY;
    int jobs = 1;
};

/// How a bot fared on one level.
struct TrialResult {
    int plays = 0;
    int wins = 0;
    int stuck = 0;
    /// Of all plays.
    int medianScore = 0;
    /// The wins with no star, and with one, two and three.
    std::array<int, 4> stars{};
    /// For setting the stars: the scores that nine tenths, a half and a tenth of the wins reach.
    std::array<int, 3> winScores{};
    /// The median of the swaps that a win took.
    int winTurns = 0;
    /// For setting the moves: how many wins took no swap, one, two, and so on.
    std::vector<int> winsByTurn;
    /// Swaps in a second of the machine's time, over all threads.
    double movesPerSecond = 0;
};

/// Plays a level many times. Each play has its own seed, so the result does not depend on the jobs.
[[nodiscard]] TrialResult runTrial(const Value& config, const LevelFile& level, const TrialOptions& options);

} // namespace vavar::match3
