/*
 * Carries a removal over to what surrounds it, spoils items on gray cells, and takes ripe graders
 * and arrived ingredients off the board. The commands work on the model, log what they changed
 * and, apart from the spoiling, start the next step by an event. `CheckCells` reads the removal
 * logs whose keys `FindMatches` passed on, and it depends on the `changed` and `blockChanged`
 * marks, which that command clears at the start of its pass.
 */
#include "gamePrototype/modules/level/command/CellCommands.h"

#include "gamePrototype/modules/level/model/cons/Indexes.h"

namespace vavar::match3::board {
namespace {

/// The board goes on when this much of a removal has been shown.
constexpr double REMOVAL_SHOWN = 0.3;
constexpr Seconds INGREDIENT_PAUSE = 0.5;

} // namespace

void CheckCells::levelExecute() {
    for (const int key : event.logIds) {
        for (const LogItem& removed : model.logger.get(key)->items) {
            // The removed items are off the board by now, so their places come from the log.
            hitAround({{removed.prevX, removed.prevY}, removed.graphicId, removed.original});
        }
    }
    addLogIfAny({.type = LogType::BLOCK_CHANGE, .cells = std::move(_layers)});
    addLogIfAny({.type = LogType::COLOR_CHANGE, .items = std::move(_colored)});
    addLogIfAny({.type = LogType::GRAY_DROP, .items = std::move(_freed)});
    delay(_clearedBlock ? constants().REMOVE_ARTIFACT : constants().REMOVE_COMBINATION * REMOVAL_SHOWN,
          LevelEvent::EXPLODE_COUNTERS);
}

void CheckCells::hitAround(const ItemPoint& removed) {
    blowDust(*model.getCellByPoint(removed.place), _layers);
    for (const CellPoint offset : Indexes::blockIndexes) {
        if (Cell* neighbour = model.getCellByPoint(removed.place + offset)) {
            hitNeighbour(*neighbour, removed);
        }
    }
}

void CheckCells::hitNeighbour(Cell& cell, const ItemPoint& removed) {
    Item* item = model.getItemByPoint(cell.getPoint());
    const bool untouched = item && !item->changed;
    // An unchanged spider stops the match's own hit here, so its cell loses no layer.
    if (untouched && item->isSpider() && removed.original) {
        return;
    }
    // `blockChanged` is shared with `FindMatches::checkForRemove`: an obstacle of value 3 that
    // lies between two removed gems, or was already hit by a cleared line, goes to 2 and no lower
    // in this step.
    if (cell.isObstacle() && !cell.blockChanged && removed.original) {
        const CellType obstacle = cell.type;
        cell.loseLayer();
        cell.blockChanged = true;
        _layers.push_back(getLayerLog(cell, obstacle));
        _clearedBlock |= obstacle == CellType::BLOCK && cell.value == 0;
    } else if (untouched && !cell.grayed && item->grayed && removed.original) {
        item->grayed = false;
        item->changed = true;
        _freed.push_back(getPlaceLog(*item));
    } else if (untouched && !cell.grayed && item->isColorer() && item->canModify() && isColor(removed.graphicId)) {
        // Colouring does not ask for `original`, so gems cleared by a line or a colour also dye a
        // colorer. The `changed` mark lets the first of them decide the colour.
        item->graphicId = removed.graphicId;
        item->changed = true;
        _colored.push_back(getPlaceLog(*item));
    }
}

void Gray::levelExecute() {
    LogItemStore spoiled;
    for (const Cell* cell : model.cells()) {
        Item* item = cell->canGrey() ? model.getItemByPoint(cell->getPoint()) : nullptr;
        if (item && item->canSpoil() && item->spoil()) {
            spoiled.push_back(getPlaceLog(*item));
        }
    }
    // Written even when nothing was spoiled, unlike the logs of `CheckCells`.
    addLog({.type = LogType::GRAY_SET, .items = std::move(spoiled)});
}

void CheckGraders::levelExecute() {
    LogItemStore ripe;
    for (const Item& item : model.items) {
        if (item.isGrader() && !item.isUnripeGrader()) {
            ripe.push_back(getItemLog(item));
        }
    }
    if (ripe.empty()) {
        return dispatch(LevelEvent::CHECK_INGREDIENT);
    }
    // The removal waits until the search is over, since it changes `model.items`, which the loop
    // above walks.
    for (const LogItem& entry : ripe) {
        model.removeItem(entry.id);
    }
    addLog({.type = LogType::REMOVE_ITEM, .items = std::move(ripe)});
    delay(constants().REMOVE_COMBINATION, LevelEvent::SET_GRAVITY);
}

void CheckIngredient::levelExecute() {
    LogItemStore collected;
    for (const CellPoint exit : model.exits) {
        if (const Item* item = model.getItemByPoint(exit); item && item->isIngredient()) {
            collected.push_back(takeItem(*item));
        }
    }
    if (collected.empty()) {
        // Nothing was taken, so no hole has to be filled and the search for matches can go on.
        return delay(SHORT_PAUSE, LevelEvent::FIND_MATCHES);
    }
    setEnabled(false);
    addLog({.type = LogType::REMOVE_INGREDIENTS, .items = std::move(collected)});
    delay(INGREDIENT_PAUSE, LevelEvent::SET_GRAVITY);
}

} // namespace vavar::match3::board
