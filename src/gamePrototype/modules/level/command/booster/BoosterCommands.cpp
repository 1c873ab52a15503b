/*
 * Carries out the boosters behind one shared gate that skips a disabled board. Those that change
 * items alter the model, call takeEffect, write their logs and delay the next step of the board.
 * Adding moves does without takeEffect, and clearing a row spends nothing.
 */
#include "gamePrototype/modules/level/command/booster/BoosterCommands.h"

#include "gamePrototype/ProjectRoot.h"

namespace vavar::match3::board {
namespace {

constexpr int COUNTER_BONUS = 2;
constexpr Seconds ADD_TURNS_PAUSE = 0.01;

} // namespace

void BoosterCommand::execute() {
    if (model.enabled) {
        levelExecute();
    }
}

void BoosterCommand::takeEffect() {
    model.boosterUseTurn = true;
    // The board is about to change, so the count of fruitless reshuffles starts again.
    model.fruitlessShuffles = 0;
    beginPlayerAction();
}

void BoosterCommand::spend(std::string_view ident) {
    context.root().useBooster(ident);
}

void BoosterCommand::endRegime() {
    dispatch(LevelEvent::SELECTION_CLEAR);
    dispatch(LevelApiEvent(LevelApiEvent::BOOSTER_CANCEL));
}

void AddCounter::levelExecute() {
    // Spent only if some counter went up. The steps below run either way, so the booster is also
    // put down when there was nothing to raise.
    if (LogItemStore raised = addCounterTargets(); !raised.empty()) {
        takeEffect();
        model.addLog({.type = LogType::ADD_COUNTER, .items = std::move(raised)});
        spend(Boosters::ADD_COUNTER_ID);
    }
    model.boosterUseTurn = true;
    delay(constants().REMOVE_COMBINATION, LevelApiEvent(LevelApiEvent::BOOSTER_CANCEL));
    delay(constants().REMOVE_COMBINATION, LevelEvent::CHECK_CELLS);
}

LogItemStore AddCounter::addCounterTargets() {
    LogItemStore raised;
    for (Item& item : model.items) {
        if (model.isGoal(item) && item.canUseBooster() && !model.cellOf(item).isFrozen()) {
            item.count += COUNTER_BONUS;
            raised.push_back(getItemLog(item));
        }
    }
    return raised;
}

void RemoveItem::levelExecute() {
    Cell* cell = model.getCell(event.x, event.y);
    // By the time this body runs, hit has already changed the board and filled _dust. A miss costs
    // nothing but still ends the regime.
    if (const auto next = cell ? hit(*cell) : std::nullopt) {
        takeEffect();
        delay(next->delay, next->step);
        spend(Boosters::REMOVE_ITEM_ID);
        addLogIfAny({.type = LogType::BLOCK_CHANGE, .cells = std::move(_dust)});
    }
    endRegime();
}

std::optional<RemoveItem::NextStep> RemoveItem::hit(Cell& cell) {
    // A layer shields what lies under it: this tap takes the layer, and the item needs another.
    if (cell.blocked()) {
        return hitLayer(cell);
    }
    Item* item = model.getItemByPoint(cell.getPoint());
    // An unripe grader stays in place and gains one grade, so nothing has to fall and the graders
    // are checked instead.
    if (item && item->isUnripeGrader()) {
        ++item->grade;
        addLog({.type = LogType::GRADE_CHANGE, .items = {getPlaceLog(*item)}});
        return NextStep{constants().REMOVE_COMBINATION, LevelEvent::CHECK_GRADERS};
    }
    if (item && !item->isIngredient() && cell.isTypeForItem()) {
        addLog({.type = LogType::REMOVE_ITEM, .items = {takeItem(*item)}});
        blowDust(cell, _dust);
        return NextStep{constants().REMOVE_COMBINATION, LevelEvent::SET_GRAVITY};
    }
    return std::nullopt;
}

RemoveItem::NextStep RemoveItem::hitLayer(Cell& cell) {
    // Both this and the log entry are read before loseLayer, which can change the state they
    // describe.
    const bool isIce = cell.isFrozen();
    const LogItem layer = getLayerLog(cell, cell.type);
    cell.loseLayer();
    addLog({.type = isIce ? LogType::CHANGE_FROZEN : LogType::BLOCK_CHANGE, .cells = {layer}});
    // Gravity follows only when the last layer is gone; a cell that is still blocked lets nothing
    // move.
    return {isIce ? constants().REMOVE_COMBINATION : constants().REMOVE_ARTIFACT,
            cell.blocked() ? LevelEvent::CHECK_GRADERS : LevelEvent::SET_GRAVITY};
}

void Magnit::levelExecute() {
    const Item* tapped = model.getItem(event.x, event.y);
    // An unsuitable tap returns before anything is spent or put down.
    if (!tapped || tapped->isIngredient() || !tapped->canUseBooster() || !model.cellOf(*tapped).canUseBooster()) {
        return;
    }

    LogItemStore drawn;
    LogItemStore dust;
    for (const Item& item : model.items) {
        Cell& cell = model.cellOf(item);
        // Gems and colorers of the same colour are kept apart, so tapping a gem leaves the
        // colorers.
        if (cell.isTypeForItem() && item.compare(*tapped) && item.isColorer() == tapped->isColorer()) {
            drawn.push_back(getItemLog(item));
            blowDust(cell, dust);
        }
    }
    // Removal waits for the end of the scan. Done inside it, it would change the store being
    // iterated and could destroy the tapped item that the others are compared with.
    for (const LogItem& entry : drawn) {
        model.removeItem(entry.id);
    }

    takeEffect();
    addLog({.type = LogType::MAGNIT, .items = std::move(drawn)});
    addLogIfAny({.type = LogType::BLOCK_CHANGE, .cells = std::move(dust)});
    spend(Boosters::MAGNIT_ID);
    delay(constants().REMOVE_COMBINATION, LevelEvent::SET_GRAVITY);
    endRegime();
}

// No item changes here, so takeEffect is not called and the count of fruitless reshuffles stays as
// it is.
void AddTurns::levelExecute() {
    model.boosterUseTurn = true;
    spend(Boosters::TURNS_ID);
    dispatch(LevelApiEvent(LevelApiEvent::BOOSTER_CANCEL));
    dispatch(LevelApiEvent(LevelApiEvent::TURNS));
    delay(ADD_TURNS_PAUSE, LevelEvent::CHECK_CELLS);
}

void RemoveLine::levelExecute() {
    LogItemStore row;
    for (int x = 0; x < model.width; ++x) {
        const Item* item = model.getItem(x, event.y);
        // Ingredients and items in cells of an unsuitable type stay where they are.
        if (item && !item->isIngredient() && model.cellOf(*item).isTypeForItem()) {
            row.push_back(takeItem(*item));
        }
    }
    takeEffect();
    addLog({.type = LogType::REMOVE_LINE, .items = std::move(row)});
    delay(constants().REMOVE_COMBINATION, LevelEvent::SET_GRAVITY);
    endRegime();
}

} // namespace vavar::match3::board
