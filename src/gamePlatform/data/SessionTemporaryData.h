#pragma once

namespace vavar {

/// Counters that last for one run and are never saved.
struct SessionTemporaryData {
    /// Levels won in a row.
    int CONTRACT_WINS = 0;
    /// A friend to brag about has been picked already.
    bool BRAG_SHOWED = false;
};

} // namespace vavar
