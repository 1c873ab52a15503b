/*
 * Exchanges two neighbouring items in the model at once, then lets a delayed match search decide
 * what the swap is worth.
 */
#include "gamePrototype/modules/level/command/SwapCell.h"

namespace vavar::match3::board {

void SwapCell::levelExecute() {
    if (!model.enabled) {
        return error("DirectionCell.execute, model.enabled = false");
    }
    Item* item = model.items.get(event.itemId);
    if (!item) {
        return error("item do not exist");
    }
    const auto offset = getOffset(event.direction);
    const Cell* target = offset ? model.getCellByPoint(item->getPoint() + *offset) : nullptr;
    if (!target || !target->isTypeForItem()) {
        return error("cell do not exist");
    }
    Item* partner = model.getItemByPoint(target->getPoint());
    // An ingredient or an empty neighbour ends the swap silently and changes nothing.
    if (!partner || partner->isIngredient() || item->isIngredient()) {
        return;
    }

    replaceItems(item, partner, LogType::REPLACE_ITEMS, item->id);
    // Recorded now, since the search runs only after the REPLACE_ITEMS delay.
    model.replaceIds = {item->id, partner->id};
    model.swapPending = true;
    model.boosterUseTurn = false;
    playSound("Slide");
    beginPlayerAction();
    delay(constants().REPLACE_ITEMS, LevelEvent::FIND_MATCHES);
    dispatch(LevelEvent::SELECTION_CLEAR);
    // A hint scheduled before the swap must not fire during it.
    removeDelay(LevelEvent::HINT_MATCHES);
}

} // namespace vavar::match3::board
