/*
 * Turns a board log into the score and the goal progress it earns, without changing the log or the
 * board. The type of the log picks the rule: removals are paid by item, ice and blocks by cleared
 * cell, and ingredients by number. Whether a hit cell is finished is read from the model and not
 * from the log, so the reports must be made before a later step changes those cells.
 */
#include "gamePrototype/modules/level/api/LogRewards.h"

#include "gamePrototype/settings/ConstantsVO.h"
#include "runtime/base/Numbers.h"

namespace vavar::match3::api {
namespace {

/// Obstacles, and items that are no goal, score this share of their points.
constexpr double MINOR_SHARE = 0.1;
/// Ice also counts for a "Flower" goal of this id.
constexpr int ICE_FLOWER_ID = 2;

// Dust has a level of its own beside `value`. An obstacle worn from 2 to 1 is not cleared and
// earns nothing yet. The log's coordinates must name an existing cell.
bool isCleared(const LevelModel& model, const LogItem& layer) {
    const Cell& cell = *model.getCell(layer.indexX, layer.indexY);
    return (layer.type == CellType::DUST ? cell.dustLevel : cell.value) == 0;
}

int pointsForCells(const LevelModel& model, const Log& log, double points) {
    const auto cleared =
        std::ranges::count_if(log.cells, [&](const LogItem& layer) { return isCleared(model, layer); });
    // The share is made whole before it is multiplied, so the cells pay equal amounts: at 50
    // points, three cleared cells earn 3 * 5 = 15.
    return static_cast<int>(cleared) * toInt32(points * MINOR_SHARE);
}

int pointsForItems(const LevelModel& model, const Log& log) {
    int total = 0;
    for (const LogItem& entry : log.items) {
        if (entry.toRemove) {
            // The item's counter multiplies its worth. With a base of 10 and a count of 4, a goal
            // item earns 50 and any other item 5.
            const double points = LevelModel::getGoalScore(entry.action) * (1 + entry.count);
            const bool isGoal = model.isGoal(entry.graphicId, entry.action, entry.grade);
            total += toInt32(isGoal ? points : points * MINOR_SHARE);
        }
    }
    return total;
}

int pointsFor(const LevelModel& model, const Log& log) {
    switch (log.type) {
    case LogType::CHANGE_FROZEN:
        return pointsForCells(model, log, constants().SCORES_FROZEN);
    case LogType::BLOCK_CHANGE:
        return pointsForCells(model, log, constants().SCORES_FLOWER);
    case LogType::REMOVE_INGREDIENTS:
        return static_cast<int>(log.items.size()) * toInt32(constants().SCORES_INGREDIENT);
    default:
        return log.isRemoval() ? pointsForItems(model, log) : 0;
    }
}

// A grader that only ripened has `toRemove` unset and is passed over; one removed below
// `LAST_GRADE` is left out too.
LogItemStore collectedItems(const Log& log) {
    LogItemStore collected;
    std::ranges::copy_if(log.items, std::back_inserter(collected), [](const LogItem& entry) {
        return entry.toRemove && (entry.action != ItemAction::GRADER || entry.grade >= Item::LAST_GRADE);
    });
    return collected;
}

std::vector<GoalReport> clearedCells(const LevelModel& model, const Log& log) {
    const Seconds usual = constants().REMOVE_COMBINATION;
    std::vector<GoalReport> reports;
    for (const LogItem& layer : log.cells) {
        if (!isCleared(model, layer)) {
            continue;
        }
        if (log.type == LogType::CHANGE_FROZEN) {
            reports.push_back({usual, LevelApiEvent::task(TasksType::FROZEN, PLAIN_TASK_ID, 1)});
            reports.push_back({usual, LevelApiEvent::task(TasksType::BLOCK, ICE_FLOWER_ID, 1)});
        } else {
            reports.push_back({layer.type == CellType::BLOCK ? constants().FLY_BLOCK_1 : usual,
                               LevelApiEvent::task(actionToTarget(layer.type), PLAIN_TASK_ID, 1)});
        }
    }
    return reports;
}

} // namespace

LevelApiEvent scoreReport(const LevelModel& model, const Log& log) {
    // The last item gives the colour for the whole removal; a log without one sends 0.
    const int color = log.isRemoval() && !log.items.empty() ? log.items.back().graphicId : 0;
    return LevelApiEvent::score(pointsFor(model, log), color);
}

std::vector<GoalReport> goalReports(const LevelModel& model, const Log& log) {
    const Seconds delay = constants().REMOVE_COMBINATION;
    if (log.isRemoval()) {
        return {{delay, LevelApiEvent::taskMonster(collectedItems(log))}};
    }
    if (log.type == LogType::REMOVE_INGREDIENTS) {
        return {{delay, LevelApiEvent::task(TasksType::INGREDIENT, PLAIN_TASK_ID, static_cast<int>(log.items.size()))}};
    }
    // The remaining log types end here, and a log without cells gives an empty list.
    return clearedCells(model, log);
}

} // namespace vavar::match3::api
