/*
 * Moves items into empty cells, spawns new ones at the sources and gathers one log entry per item
 * in `_itemsData`. A run with entries logs them, waits for the longest fall and schedules itself
 * again; a run without any passes on to the graders. `fallGems` repeats refill and vertical scan
 * until nothing falls, and tries diagonals only if no item fell straight. Because `_forceFall` and
 * `_processAfter` carry results between these methods, their order matters.
 */
#include "gamePrototype/modules/level/command/SetGravity.h"

#include "gamePrototype/modules/level/model/cons/GameConstants.h"

namespace vavar::match3::board {
namespace {

bool hasLooseItem(const Cell* cell) {
    return cell && cell->isFull() && !cell->blocked();
}

bool wantsItem(const Cell& cell) {
    return cell.fillable() && !cell.blocked();
}

bool stopsFalls(const Cell& cell) {
    return cell.blocked() || cell.isNoneLock();
}

std::size_t columnOf(const Cell& cell) {
    return static_cast<std::size_t>(cell.indexX);
}

} // namespace

void SetGravity::levelExecute() {
    fallGems();
    if (_itemsData.empty()) {
        return delay(SHORT_PAUSE, LevelEvent::CHECK_GRADERS);
    }
    // Measured before the entries are moved into the log.
    const Seconds fallTime = GameConstants::getGravityTime(longestFall());
    model.addLog({.type = LogType::GRAVITY, .items = std::move(_itemsData)});
    delay(fallTime + constants().GRAVITY_SPEED, LevelEvent::SET_GRAVITY);
}

void SetGravity::fallGems() {
    _forceFall = false;
    _rows.fill(0);
    do {
        refillGems();
    } while (scan(Scan::VERTICAL));
    // A straight fall ends the run here, so it is shown before any item slides; the next run looks
    // at diagonals.
    if (_forceFall) {
        return;
    }

    refillAndFall();
    scan(Scan::DIAGONAL);
    // Set by `findSupplier` when a cell lies under ice. Such cells get their turn only after the
    // ordinary diagonals.
    if (_processAfter) {
        scan(Scan::DIAGONAL_UNDER_ICE);
        _processAfter = false;
    }
    refillAndFall();
}

void SetGravity::refillAndFall() {
    // A slide or a new item may have opened a straight fall, so the whole pass starts again. The
    // recursion ends once a pass changes nothing or finds a straight fall.
    if (refillGems() || _forceFall) {
        fallGems();
    }
}

bool SetGravity::refillGems() {
    bool created = false;
    for (const CellPoint point : model.sources) {
        Cell& source = *model.getCellByPoint(point);
        if (const Item* item = wantsItem(source) ? spawnAt(source) : nullptr) {
            // New items queue up above the board.
            const int startRow = -++_spawned[columnOf(source)];
            _itemsData.push_back({.id = item->id, .prevX = point.x, .prevY = startRow, .isNew = true});
            created = true;
        }
    }
    return created;
}

// A source with neither a monster nor an ingredient gives null and its cell stays empty.
Item* SetGravity::spawnAt(Cell& source) {
    if (source.monster) {
        return &model.generateItem(ColorTable::NOTHING, source, source.ingredient);
    }
    return source.ingredient ? model.generateIngredient(source) : nullptr;
}

bool SetGravity::scan(Scan mode) {
    bool moved = false;
    // Goes from the bottom up, so a cell emptied by a fall is reached later in the same scan. With
    // rows 3 and 4 empty and an item in row 2, the item drops to row 4, and row 3 then looks for
    // the next one above.
    for (int y = model.height - 1; y >= 0; --y) {
        for (int x = 0; x < model.width; ++x) {
            Cell& cell = *model.getCell(x, y);
            int& waiting = _rows[columnOf(cell)];
            if (stopsFalls(cell)) {
                waiting = 0;
            } else if (cell.fillable()) {
                // A source fills itself, unless cells below it are waiting too.
                waiting += cell.source ? 0 : 1;
                if (Cell* supplier = waiting > 0 ? findSupplier(cell, mode) : nullptr) {
                    replaceItem(*supplier, cell);
                    --waiting;
                    moved = true;
                }
            }
        }
    }
    _forceFall |= moved;
    return moved;
}

Cell* SetGravity::findSupplier(const Cell& cell, Scan mode) {
    // Null here means the top row, which has nothing above it to draw from.
    if (Cell* above = model.getCell(cell.indexX, cell.indexY - 1); !above || hasLooseItem(above)) {
        return above;
    }
    Cell* overhead = lookUpFrom(cell);
    if (overhead && overhead->isFrozen() && mode != Scan::DIAGONAL_UNDER_ICE) {
        _processAfter = true;
        return nullptr;
    }
    if (mode == Scan::VERTICAL) {
        return hasLooseItem(overhead) ? overhead : nullptr;
    }
    for (const int side : {-1, 1}) {
        if (Cell* diagonal = model.getCell(cell.indexX + side, cell.indexY - 1); hasLooseItem(diagonal)) {
            return diagonal;
        }
    }
    return nullptr;
}

Cell* SetGravity::lookUpFrom(const Cell& cell) {
    // Passes over empty cells and stops at the first one that holds an item, blocks falls or will
    // produce an item itself.
    for (int y = cell.indexY - 1; y >= 0; --y) {
        Cell& above = *model.getCell(cell.indexX, y);
        if (above.isFull() || stopsFalls(above) || (above.source && above.monster)) {
            return &above;
        }
    }
    return nullptr;
}

void SetGravity::replaceItem(Cell& from, Cell& to) {
    Item& item = *model.items.get(from.itemId);
    // Fetched before the item is moved, because a new entry takes the item's present position as
    // its start.
    LogItem& entry = entryOf(item);
    if (from.indexX != to.indexX) {
        // Marks the corner of a slide: sideways in the old row, then down the new column.
        entry.curves.push_back({to.indexX, from.indexY});
    }
    from.itemId = NO_ITEM;
    LevelModel::putItem(item, to);
}

// An item that moves several times in a run keeps one entry, and so its first position.
LogItem& SetGravity::entryOf(const Item& item) {
    const auto known = std::ranges::find(_itemsData, item.id, &LogItem::id);
    return known != _itemsData.end()
               ? *known
               : _itemsData.emplace_back(LogItem{.id = item.id, .prevX = item.x, .prevY = item.y});
}

int SetGravity::longestFall() const {
    int longest = 0;
    for (const LogItem& entry : _itemsData) {
        // Counts rows only. A new item that starts at -2 and lands in row 3 has fallen 5.
        longest = std::max(longest, model.items.get(entry.id)->y - entry.prevY);
    }
    return longest;
}

} // namespace vavar::match3::board
