/*
 * Swaps each spider with a random neighbour that can be spoiled, logs all spoiled items together
 * and goes on to the trees, with a wait only if the board holds a spider.
 */
#include "gamePrototype/modules/level/command/ItemActions.h"

#include "gamePrototype/modules/level/model/cons/Indexes.h"

namespace vavar::match3::board {

void ItemActions::levelExecute() {
    LogItemStore spoiled;
    for (Item& spider : model.items) {
        if (Item* victim = spider.isSpider() ? findVictim(spider) : nullptr) {
            replaceItems(&spider, victim, LogType::REPLACE_ITEMS, 0);
            victim->spoil();
            // Read after the swap, so the entry holds the cell the victim has moved to.
            spoiled.push_back(getPlaceLog(*victim));
            playSound("SpiderSet");
        }
    }
    addLog({.type = LogType::GRAY_SET, .items = std::move(spoiled)});
    delay(std::ranges::any_of(model.items, &Item::isSpider) ? constants().REPLACE_ITEMS : 0, LevelEvent::CHECK_TREES);
}

Item* ItemActions::findVictim(const Item& spider) {
    // A shuffled copy, so no side is favoured when several neighbours qualify.
    std::array directions = Indexes::CROSS_INDEX;
    model.random.shuffle(directions);
    for (const CellPoint offset : directions) {
        Item* neighbour = model.getItemByPoint(spider.getPoint() + offset);
        if (neighbour && neighbour->canSpoil() && !model.cellOf(*neighbour).isFrozen()) {
            return neighbour;
        }
    }
    return nullptr;
}

} // namespace vavar::match3::board
