/*
 * Fills the model for a new level in a fixed order: settings first, then goal icons and cells,
 * then the items, and at the end the first steps of play. The cells have to exist before the deal,
 * since items are put into them and the possible moves are counted on the finished board. Each
 * cell is kept in `_plans` with the data it was built from, so that a repeated deal starts again
 * from the same plan.
 */
#include "gamePrototype/modules/level/command/CreateLevel.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/service/MatchSearch.h"
#include "runtime/base/Numbers.h"

namespace vavar::match3::board {
namespace {

constexpr int MOST_DEALS = 5;
constexpr int MOST_GOAL_ICONS = 6;
constexpr Point FIRST_GOAL_ICON{40, 0};
constexpr Point GOAL_ICON_STEP{0, 100};

} // namespace

void CreateLevel::levelExecute() {
    const auto& data = std::get<LevelModuleData>(context.opening().moduleData);
    model.reset();
    model.random = Random(context.root().nextBoardSeed());
    copySettings(data);
    placeGoalIcons(*data.level);
    for (int x = 0; x < model.width; ++x) {
        for (int y = 0; y < model.height; ++y) {
            // The level's data must hold an entry for each place within `width` and `height`.
            createCell(x, y, *data.level->cells.get(LevelFile::cellKey(x, y)));
        }
    }
    dealBest();

    model.logger.add({.type = LogType::CREATE_LEVEL});
    setEnabled(false);
    dispatch(LevelEvent::GRAY);
    delay(SHORT_PAUSE, LevelEvent::FIND_MATCHES);
}

void CreateLevel::copySettings(const LevelModuleData& data) {
    const BalanceLevel& plan = *data.level;
    model.width = plan.width;
    model.height = plan.height;
    model.regime = data.regime;
    model.setGoals(plan.counterIds);
    model.ingredientStep = plan.ingredientStep;
    model.ingredientLeft = plan.ingredientCount;
    model.spiderStep = plan.spiderStep;
    model.spiderLeft = plan.spiderCount;
    model.colors = {data.graphicIds, data.graphicProb};
    model.grayProb = plan.grayProb;
    // NaN means that the plan names no colour; the model then keeps the one it has.
    if (!std::isnan(plan.borderColor)) {
        model.borderColor = static_cast<std::uint32_t>(toInt32(plan.borderColor));
    }
}

void CreateLevel::placeGoalIcons(const BalanceLevel& plan) {
    // The icons stand in the goals' order, and a gap in the keys ends the row.
    for (int place = 0; place < MOST_GOAL_ICONS; ++place) {
        const BalanceTask* task = plan.tasks.get(place);
        if (!task) {
            return;
        }
        // Place 0 lies at (40, 0) and place 2 at (40, 200).
        model.globalTargetPoints[{task->type, task->id}] = FIRST_GOAL_ICON + GOAL_ICON_STEP * place;
    }
}

void CreateLevel::createCell(int x, int y, const BalanceCell& plan) {
    Cell& cell = model.addCell(x, y);
    cell.type = plan.type;
    cell.value = plan.value;
    cell.dustLevel = plan.dustLevel;
    cell.grayed = plan.grayed;
    cell.source = plan.source;
    cell.monster = plan.monster;
    cell.ingredient = plan.ingredient;
    cell.exit = plan.exit;
    cell.blockGraphicId = plan.blockGraphicId;
    cell.blockCounter = plan.blockCounter;
    cell.existParentBlock = plan.existParentBlock;
    cell.parentBlockX = plan.parentBlockX;
    cell.parentBlockY = plan.parentBlockY;

    // Called only when the fields above are filled, since it is given nothing but the cell.
    model.growFruit(cell);
    if (cell.source) {
        model.sources.push_back(cell.getPoint());
    }
    if (cell.exit) {
        model.exits.push_back(cell.getPoint());
    }
    _plans.emplace_back(&cell, &plan);
}

// Starting from -1 lets the first deal count even if it has no moves. With `minPossibleMoves` at 3
// and deals of 1, 0 and 4 moves, the first is kept, the second dropped, and the third replaces the
// first and ends the loop.
void CreateLevel::dealBest() {
    std::vector<Item> best;
    int bestMoves = -1;
    for (int deal = 0; deal < MOST_DEALS && bestMoves < model.minPossibleMoves; ++deal) {
        clearItems();
        createFixedItems();
        createEmptyItems();
        if (const int moves = static_cast<int>(lookPossibleMatches(model).size()); moves > bestMoves) {
            bestMoves = moves;
            // Copied by value, because the next deal clears `model.items`.
            best.assign(model.items.begin(), model.items.end());
        }
    }

    // The last deal need not be the best, so the board is emptied and the kept copies are put
    // back. Clearing also empties the cells, so each copy has to be entered in its cell again.
    clearItems();
    for (const Item& dealt : best) {
        *model.items.add() = dealt;
        model.cellOf(dealt).itemId = dealt.id;
    }
}

void CreateLevel::clearItems() {
    model.items.removeAll();
    model.items.nextId = 0;
    for (Cell* cell : model.cells()) {
        cell->itemId = NO_ITEM;
    }
}

// These come first, so that the dealt gems can avoid making lines with them.
void CreateLevel::createFixedItems() {
    for (const auto& [cell, plan] : _plans) {
        const bool isDealt = plan->itemId == BalanceCell::DEALT;
        if ((plan->itemId >= 1 && plan->itemId <= GRADER_KIND) || (isDealt && cell->isFrozen())) {
            model.generateItem(plan->itemId, *cell, false, true);
        } else if (isDealt && plan->actionType != ItemAction::NONE) {
            Item& special = model.generateItem(BalanceCell::DEALT, *cell, false, true);
            special.action = plan->actionType;
            // The gem was dealt with a colour like any other; as a special item it gives that up.
            special.graphicId = NO_COLOR;
        }
    }
}

void CreateLevel::createEmptyItems() {
    for (const auto& [cell, plan] : _plans) {
        // Cells filled by `createFixedItems` are no longer empty and are passed over. A plan below
        // `DEALT` leaves its cell bare.
        if (cell->isTypeForItem() && cell->isEmpty() && plan->itemId >= BalanceCell::DEALT) {
            model.generateItem(BalanceCell::DEALT, *cell, false, true);
        }
    }
}

} // namespace vavar::match3::board
