/*
 * Turns cumulative shares back into single weights and draws among the allowed kinds, which keep
 * their proportions.
 */
#include "gamePrototype/modules/level/model/ColorTable.h"

namespace vavar::match3 {

int ColorTable::getRandomIdWithWeight(Random& random, Kinds forbidden) const {
    const bool weighted = !graphicProb.empty() && graphicProb.back() > 0;
    const auto weightOf = [&](std::size_t entry) {
        if (forbidden & bitOf(graphicIds[entry])) {
            return 0.0;
        }
        // Shares of 0.2, 0.5 and 1 give weights of 0.2, 0.3 and 0.5; forbidding the second leaves
        // a total of 0.7.
        return weighted ? graphicProb[entry] - (entry > 0 ? graphicProb[entry - 1] : 0) : 1;
    };

    double total = 0;
    for (std::size_t entry = 0; entry < graphicIds.size(); ++entry) {
        total += weightOf(entry);
    }
    const double drawn = random.next() * total;
    double passed = 0;
    for (std::size_t entry = 0; entry < graphicIds.size(); ++entry) {
        passed += weightOf(entry);
        // Strict, so an entry of weight 0 is not picked even when the draw is 0.
        if (passed > drawn) {
            return graphicIds[entry];
        }
    }
    return NOTHING;
}

int ColorTable::firstAllowed(Kinds forbidden) const {
    const auto found = std::ranges::find_if(graphicIds, [&](int kind) { return !(forbidden & bitOf(kind)); });
    return found == graphicIds.end() ? NOTHING : *found;
}

} // namespace vavar::match3
