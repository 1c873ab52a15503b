/*
 * Blends each item's own share of the falls with the share that the goals ask for, leaning further
 * towards the goals with each lost play.
 */
#include "gamePrototype/balance/BalanceUtils.h"

#include "gamePrototype/settings/ConstantsVO.h"
#include "runtime/base/Numbers.h"

namespace vavar::match3 {
namespace {

constexpr double TOTAL_WEIGHT = 1000;
// Three graders make one of the next grade, and it takes two grades to ripen.
constexpr double GRADERS_PER_NUT = 9;

double demandFor(const BalanceTask* task) {
    // A GRADER goal of 2 stands for 18 falling items; a kind without a goal has no demand.
    return task ? task->count * (task->type == TasksType::GRADER ? GRADERS_PER_NUT : 1) : 0;
}

} // namespace

void BalanceUtils::adjustStartProbability(BalanceLevel& level, int lostPlays) {
    double weightSum = 0;
    for (const BalanceItem& item : level.items) {
        weightSum += item.enabled ? item.probability : 0;
    }
    double goalSum = 0;
    for (const BalanceTask& task : level.tasks) {
        goalSum += task.count;
    }
    const int steps = toInt32(constants().LEVEL_EASING_STEPS);
    // Both sums and the steps are divisors below, so the weights stay untouched if one is not
    // positive.
    if (weightSum <= 0 || goalSum <= 0 || steps <= 0) {
        return;
    }

    const double eased = std::min(lostPlays, steps / 2);
    for (int kind = 1; kind <= level.items.length(); ++kind) {
        if (BalanceItem* item = level.items.get(kind)) {
            // With 10 steps, 3 losses and a single MONSTER goal, its kind at weight 200 of 1000
            // gets (3 + 1.4) / 10, which makes 440.
            const double goalPart = demandFor(level.getTaskForItem(kind)) * eased / goalSum;
            const double ownPart = (steps - eased) * item->probability / weightSum;
            const double share = item->enabled ? std::max(0.0, (goalPart + ownPart) / steps) : 0;
            item->probability = toInt32(share * TOTAL_WEIGHT);
        }
    }
}

} // namespace vavar::match3
