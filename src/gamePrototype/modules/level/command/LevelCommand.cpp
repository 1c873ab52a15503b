/*
 * Gives the board's commands their shared tools for timing, enabling, logging and moving items. A
 * log written with `addLog` is stored first and then turned into score and goal reports, while a
 * direct call to `model.addLog` skips both reports. The entry builders copy an item's state at the
 * moment of the call, so calling them before or after a change decides what the log shows.
 */
#include "gamePrototype/modules/level/command/LevelCommand.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/api/LogRewards.h"
#include "runtime/base/Log.h"

#include <chrono>

namespace vavar::match3::board {
namespace {

// A booster that changes nothing runs these on a board that still takes input.
constexpr std::array IDLE_STEPS{
    LevelEvent::CHECK_CELLS,  LevelEvent::EXPLODE_COUNTERS, LevelEvent::SET_GRAVITY,   LevelEvent::CHECK_GRADERS,
    LevelEvent::FIND_MATCHES, LevelApiEvent::SILENCE,       LevelEvent::SHUFFLE_ITEMS,
};

} // namespace

// Times `levelExecute` alone; steps that it only schedules with a delay run later and are not
// counted.
void LevelCommand::execute() {
    const auto start = std::chrono::steady_clock::now();
    levelExecute();
    const std::chrono::duration<Seconds> elapsed = std::chrono::steady_clock::now() - start;
    logDebug("time execute: {0} s.", elapsed.count());
}

void LevelCommand::setEnabled(bool value) {
    model.enabled = value;
    action(ModularData::forLogic(Logic::LEVEL_ENABLED).setEnabled(value));
}

void LevelCommand::beginPlayerAction() {
    for (const std::string_view step : IDLE_STEPS) {
        removeDelay(step);
    }
    setEnabled(false);
}

void LevelCommand::playSound(std::string_view id) {
    context.root().playSound(id);
}

void LevelCommand::error(std::string_view message) {
    writeLog(LogLevel::debug, message);
}

// The log is moved into the model, so both reports read the stored one through its key.
int LevelCommand::addLog(Log log) {
    const int key = model.addLog(std::move(log));
    const Log& added = *model.logger.get(key);
    sendScore(added);
    sendTask(added);
    return key;
}

void LevelCommand::addLogIfAny(Log log) {
    if (!log.items.empty() || !log.cells.empty()) {
        addLog(std::move(log));
    }
}

void LevelCommand::sendScore(const Log& log) {
    dispatch(api::scoreReport(model, log));
}

// One log can yield several goal reports, and each waits for its own delay, whereas the score goes
// out at once.
void LevelCommand::sendTask(const Log& log) {
    for (api::GoalReport& report : api::goalReports(model, log)) {
        delay(report.delay, std::move(report.event));
    }
}

LogItem LevelCommand::getItemLog(const Item& item, bool toRemove) {
    return {.id = item.id,
            .graphicId = item.graphicId,
            .grade = item.grade,
            .count = item.count,
            .prevX = item.x,
            .prevY = item.y,
            .curValue = item.value,
            .action = item.action,
            .toRemove = toRemove};
}

LogItem LevelCommand::getCellLog(const Cell& tree) {
    return {.id = tree.indexY,
            .graphicId = NO_COLOR,
            .count = tree.counter,
            .prevX = tree.indexX,
            .prevY = tree.indexY,
            .curValue = tree.value};
}

// Fills `indexX` and `indexY`, the place an item has now, where `getItemLog` fills `prevX` and
// `prevY`. Call it once the item is in its final cell.
LogItem LevelCommand::getPlaceLog(const Item& item) {
    return {.id = item.id,
            .graphicId = item.graphicId,
            .grade = item.grade,
            .indexX = item.x,
            .indexY = item.y,
            .action = item.action};
}

LogItem LevelCommand::getLayerLog(const Cell& cell, CellType layer) {
    return {.indexX = cell.indexX, .indexY = cell.indexY, .type = layer};
}

// Does nothing, and logs nothing, if either item is null. The log gives each item the cell it has
// left.
void LevelCommand::replaceItems(Item* item1, Item* item2, LogType type, int itemId) {
    if (!item1 || !item2) {
        return;
    }
    // Both cells are looked up before either item moves, since `putItem` changes the position that
    // `cellOf` depends on.
    Cell& cell1 = model.cellOf(*item1);
    Cell& cell2 = model.cellOf(*item2);
    LevelModel::putItem(*item1, cell2);
    LevelModel::putItem(*item2, cell1);
    model.addLog({.type = type,
                  .items = {{.id = item1->id, .prevX = cell1.indexX, .prevY = cell1.indexY},
                            {.id = item2->id, .prevX = cell2.indexX, .prevY = cell2.indexY}},
                  .itemId = itemId});
}

LogItem LevelCommand::takeItem(const Item& item) {
    // The entry must be copied while the item is still in the model; the removal then uses the id
    // in the copy.
    LogItem entry = getItemLog(item);
    model.removeItem(entry.id);
    return entry;
}

// The `blockChanged` flag allows one layer per step: a cell with `dustLevel` 2 that is hit twice
// drops to 1 and gives one entry. The flag must be cleared before the next layer can go.
void LevelCommand::blowDust(Cell& cell, LogItemStore& changes) {
    if (cell.dustLevel > 0 && !cell.blockChanged) {
        --cell.dustLevel;
        cell.blockChanged = true;
        changes.push_back(getLayerLog(cell, CellType::DUST));
    }
}

void LevelCommand::checkCounters(const Match& match, bool afterSwap) {
    LevelEvent check(afterSwap ? LevelEvent::CHECK_COUNTERS_USER : LevelEvent::CHECK_COUNTERS_AUTO);
    // The event only points at the caller's match, so it is dispatched at once and must not be
    // kept after the match is gone.
    check.match = &match;
    dispatch(std::move(check));
}

// An id without an item makes the answer false, but an empty match counts as all frozen, so
// callers test for emptiness themselves.
bool LevelCommand::isAllFrozen(const Match& match) const {
    return std::ranges::all_of(match.items, [&](int id) {
        const Item* item = model.items.get(id);
        return item && model.cellOf(*item).isFrozen();
    });
}

void LevelCommand::clearCountJust() {
    for (Item& item : model.items) {
        item.countJust = false;
    }
}

LogItemStore LevelCommand::getTreeCellTargets() {
    return getTargets(true);
}

LogItemStore LevelCommand::getTreeCellNotTargets() {
    return getTargets(false);
}

LogItemStore LevelCommand::getTargets(bool ofGoalColor) {
    LogItemStore targets;
    for (const Item& item : model.items) {
        const bool hasGoalColor = model.isGoal(item.graphicId, ItemAction::NONE, item.grade);
        // Goal items qualify whatever else they are, while the others must be pure monsters.
        // Frozen items are left out of both lists.
        if (!item.frozen && hasGoalColor == ofGoalColor && (hasGoalColor || item.pureMonster())) {
            // The colour in the entry is a random fruit colour, not the colour of the item that is
            // hit.
            targets.push_back({.id = item.id, .graphicId = model.getRandomFruitColor()});
        }
    }
    model.random.shuffle(targets);
    return targets;
}

} // namespace vavar::match3::board
