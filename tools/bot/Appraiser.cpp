#include "bot/Appraiser.h"

namespace vavar::match3 {

namespace {

/// A whole goal is worth this, shared between its units, though a unit is never worth less than the floor.
constexpr int WHOLE_GOAL = 4000;
constexpr int UNIT_FLOOR = 40;

/// What is worth something whatever the goals are: fresh gems, room to play, a spider less.
constexpr int ANY_ITEM = 4;
constexpr int ANY_LAYER = 20;
constexpr int FREED_GEM = 10;
constexpr int TREE_CHARGE = 10;
constexpr int ANY_SPIDER = 40;

/// A step towards a unit is worth this fraction of it.
constexpr int PREPARATION = 4;

} // namespace

Appraiser::Appraiser(const LevelModel& board, const Session& session) : _board(board), _session(session) {
    for (const Item& item : board.items) {
        for (int y = item.y + 1; item.isIngredient() && y < board.height; ++y) {
            _underIngredients |= CellSet({item.x, y});
        }
    }
}

int Appraiser::worthOf(const SwapOutcome& outcome) const {
    const auto itemIn = [&](CellPoint cell) { return _board.getItemByPoint(outcome.origin(cell)); };
    const CellSet hit = outcome.matched | outcome.cleared;

    // A match low on the board stirs more of it.
    int worth = outcome.to.y;
    worth += (hit & _underIngredients).size() * need(TasksType::INGREDIENT) / PREPARATION;
    hit.forEach([&](CellPoint cell) { worth += worthOfHit(*_board.getCellByPoint(cell), itemIn(cell)); });
    (outcome.matched.neighbours() - hit).forEach([&](CellPoint cell) {
        worth += worthOfTouch(*_board.getCellByPoint(cell), itemIn(cell));
    });
    return worth;
}

int Appraiser::need(TasksType type, int id) const {
    for (const Task& task : _session.tasks) {
        if (task.type == type && task.id == id && !task.isComplete()) {
            return std::max(WHOLE_GOAL / task.count, UNIT_FLOOR);
        }
    }
    return 0;
}

int Appraiser::need(const Item& item) const {
    return need(actionToTarget(item.action), actionIdToTarget(item.action, item.graphicId));
}

int Appraiser::worthOfHit(const Cell& cell, const Item* item) const {
    if (cell.blocked()) {
        return worthOfLayer(cell);
    }
    if (!item || item->isIngredient()) {
        return 0;
    }
    const int dust = cell.dustLevel > 0 ? need(TasksType::DUST) : 0;
    return ANY_ITEM + dust + worthOfItem(*item);
}

int Appraiser::worthOfTouch(const Cell& cell, const Item* item) const {
    if (cell.isObstacle()) {
        return worthOfLayer(cell);
    }
    if (!item) {
        return cell.existParentBlock && _board.getCell(cell.parentBlockX, cell.parentBlockY)->blockCounter > 0
                   ? TREE_CHARGE
                   : 0;
    }
    if (cell.grayed || cell.isFrozen() || item->isSpider() || item->isGrader()) {
        return 0;
    }
    // Otherwise a colorer gets its colour, or a goal item a higher counter.
    return item->grayed ? FREED_GEM : need(*item) / PREPARATION;
}

int Appraiser::worthOfLayer(const Cell& cell) const {
    return ANY_LAYER + need(actionToTarget(cell.type));
}

int Appraiser::worthOfItem(const Item& item) const {
    if (item.isUnripeGrader()) {
        return need(item) * (1 + item.grade) / PREPARATION;
    }
    return need(item) * (1 + item.count) + (item.isSpider() ? ANY_SPIDER : 0);
}

} // namespace vavar::match3
