/*
 * Raises the counters of goal items and trees that border on a match, and logs the changes. The
 * cascade rule touches only the neighbours, while the swap rule goes over the eligible items
 * outside the match and lowers them before it raises the near ones. Both gather their entries in
 * `changed` and `_raised`, and `writeLogs` must come last, because it moves those lists into the
 * logs.
 */
#include "gamePrototype/modules/level/command/CheckCounters.h"

#include "gamePrototype/modules/level/model/cons/Indexes.h"
#include "gamePrototype/settings/CountersVO.h"
#include "runtime/base/Numbers.h"

namespace vavar::match3::board {
namespace {

constexpr std::size_t LARGE_MATCH = 5;

// A straight match of five or more does not get here, because `CheckCountersAuto` returns first;
// an angle of that size adds 1.
int cascadeStep(const Match& match) {
    switch (match.items.size()) {
    case 3:
        return 1;
    case 4:
        return 2;
    default:
        return match.type == Direction::ANGLE ? 1 : 0;
    }
}

int swapStep(const Match& match) {
    switch (match.items.size()) {
    case 3:
        return counters().remove_3;
    case 4:
        return counters().remove_4;
    case 5:
        return counters().remove_5;
    default:
        return match.type == Direction::ANGLE ? counters().remove_corner : 0;
    }
}

} // namespace

bool CheckCounters::isEligible(const Item& item) const {
    const bool colorless = item.isColorer() && item.graphicId == NO_COLOR;
    return model.isGoal(item) && !item.grayed && !item.isSpider() && !colorless && !model.cellOf(item).isFrozen();
}

std::vector<CellPoint> CheckCounters::placesAround() const {
    std::vector<CellPoint> places;
    for (const int id : match().items) {
        // An earlier match of the same pass may already have removed an item that both share.
        if (const Item* item = model.items.get(id)) {
            for (const CellPoint offset : Indexes::CROSS_INDEX) {
                places.push_back(item->getPoint() + offset);
            }
        }
    }
    return places;
}

std::set<int> CheckCounters::getItemsNearCells() const {
    std::set<int> near;
    for (const CellPoint place : placesAround()) {
        if (const Item* item = model.getItemByPoint(place); item && !match().contains(item->id)) {
            near.insert(item->id);
        }
    }
    return near;
}

void CheckCounters::raise(Item& item, int step) {
    item.count += step;
    changed.push_back(getItemLog(item));
    _raised.push_back(changed.back());
}

void CheckCounters::chargeNearTrees(int step) {
    for (Cell* tree : getCountCellsNearCells()) {
        // The charge stops at the tree's `blockCounter`: at 4 of 5, a step of 2 gives 5.
        tree->counter = std::min(tree->counter + step, tree->blockCounter);
        changed.push_back(getCellLog(*tree));
        _raised.push_back(changed.back());
    }
}

void CheckCounters::writeLogs(int mainId) {
    if (!changed.empty()) {
        model.addLog({.type = LogType::CHANGE_COUNTER, .items = std::move(changed)});
    }
    if (!_raised.empty()) {
        model.addLog({.type = LogType::ANIMATE_COUNTER, .items = std::move(_raised), .mainId = mainId});
    }
}

std::vector<Cell*> CheckCounters::getCountCellsNearCells() {
    std::vector<Cell*> trees;
    for (const CellPoint place : placesAround()) {
        const Cell* neighbour = model.getCellByPoint(place);
        Cell* tree = neighbour ? model.treeOver(*neighbour) : nullptr;
        // Several places around the match can belong to one tree, which is still charged once.
        if (tree && std::ranges::find(trees, tree) == trees.end()) {
            trees.push_back(tree);
        }
    }
    return trees;
}

void CheckCountersAuto::levelExecute() {
    if (match().items.size() >= LARGE_MATCH && match().type != Direction::ANGLE) {
        return;
    }
    const int step = cascadeStep(match());
    const std::set<int> near = getItemsNearCells();
    for (Item& item : model.items) {
        if (isEligible(item) && near.contains(item.id)) {
            raise(item, step);
        }
    }
    chargeNearTrees(step);
    const int firstId = match().items.front();
    // The first item may have gone with an earlier match; 0 is then passed in place of its id.
    writeLogs(model.items.get(firstId) ? firstId : 0);
}

void CheckCountersUser::levelExecute() {
    const int step = swapStep(match());
    const std::set<int> near = getItemsNearCells();
    for (Item& item : model.items) {
        if (!isEligible(item) || match().contains(item.id)) {
            continue;
        }
        // The decay comes first and the raise goes on top of it. With a decrement of 1 and a step
        // of 2, a counter of 3 ends at 4 beside the match and at 2 elsewhere.
        const bool dropped = decay(item);
        if (near.contains(item.id)) {
            // Keeps another match of the same swap from lowering what this one has just raised.
            // `FindMatches` calls `clearCountJust` at the start of a pass.
            item.countJust = true;
            raise(item, step);
        } else if (dropped) {
            changed.push_back(getItemLog(item));
        }
    }
    chargeNearTrees(step);
    writeLogs(match().mainId);
}

bool CheckCountersUser::decay(Item& item) const {
    if (model.isSuper || item.countJust || item.count == 0) {
        return false;
    }
    item.count = std::max(toInt32(item.count - constants().COUNTER_DECREMENT), 0);
    return true;
}

} // namespace vavar::match3::board
