/*
 * Finds the charged trees, deals each a share of one list of target items, and schedules a flight
 * and a recolouring for each fruit. The delayed events carry the item's id and its new colour, so
 * the landing looks the item up again. With no charged tree, control goes straight on to the match
 * search.
 */
#include "gamePrototype/modules/level/command/TreeCommands.h"

namespace vavar::match3::board {

void CheckTrees::levelExecute() {
    const std::vector<Cell*> trees = findChargedTrees();
    if (trees.empty()) {
        return dispatch(LevelEvent::FIND_MATCHES);
    }

    // Non-targets go first, so targets are used only once these run out.
    LogItemStore targets = getTreeCellNotTargets();
    std::ranges::move(getTreeCellTargets(), std::back_inserter(targets));
    std::span<const LogItem> free = targets;

    LogItemStore emptied;
    std::size_t mostFruit = 0;
    for (Cell* tree : trees) {
        // With 5 fruits and 3 free items, 3 fly and the next tree gets none.
        const std::size_t fruit = std::min(tree->treeColors.size(), free.size());
        dropFruit(*tree, free.first(fruit));
        free = free.subspan(fruit);
        mostFruit = std::max(mostFruit, fruit);
        emptied.push_back(getCellLog(*tree));
    }
    addLog({.type = LogType::CHANGE_COUNTER, .items = std::move(emptied)});
    // The trees drop side by side, so the fullest one sets the wait. Its 5 fruits give 5 delays
    // plus a flight, and the last fruit starts after 4.
    delay(static_cast<double>(mostFruit) * constants().TREE_ITEM_DELAY + constants().TREE_ITEM_FLY,
          LevelEvent::FIND_MATCHES);
}

std::vector<Cell*> CheckTrees::findChargedTrees() {
    std::vector<Cell*> trees;
    for (const Cell* cell : model.cells()) {
        Cell* tree = model.treeOver(*cell);
        // Several cells can lead to the same corner, which must be listed once.
        if (tree && tree->counter == tree->blockCounter && std::ranges::find(trees, tree) == trees.end()) {
            trees.push_back(tree);
        }
    }
    return trees;
}

void CheckTrees::dropFruit(Cell& tree, std::span<const LogItem> targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const LogItem fruit{.id = targets[i].id, .graphicId = tree.treeColors[i]};
        const Seconds start = static_cast<double>(i) * constants().TREE_ITEM_DELAY;
        const Seconds landing = start + constants().TREE_ITEM_FLY - SHORT_PAUSE;
        delay(start, LevelEvent::at(LevelEvent::TREE_ITEM_FLY, tree.getPoint(), {fruit}), true);
        delay(landing, LevelEvent::about(LevelEvent::COLOR_CHANGE, {fruit}), true);
    }
    tree.counter = 0;
    // Draws new colours only after the loop has read the old ones.
    model.growFruit(tree);
}

void TreeItemFly::levelExecute() {
    addLog({.type = LogType::TREE_ITEMS_FLY, .items = event.objects, .itemX = event.x, .itemY = event.y});
}

void ColorChange::levelExecute() {
    LogItemStore recolored;
    for (const LogItem& fruit : event.objects) {
        // An item that was removed during the flight is skipped.
        if (Item* item = model.items.get(fruit.id)) {
            item->changed = true;
            item->graphicId = fruit.graphicId;
            item->count = 0;
            recolored.push_back({.id = item->id, .graphicId = item->graphicId, .indexX = item->x, .indexY = item->y});
        }
    }
    addLogIfAny({.type = LogType::COLOR_CHANGE, .items = recolored});
    addLogIfAny({.type = LogType::CHANGE_COUNTER, .items = std::move(recolored)});
}

} // namespace vavar::match3::board
