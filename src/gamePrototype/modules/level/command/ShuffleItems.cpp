/*
 * Checks a settled board for moves and either returns control to the player or rearranges the
 * movable items and sends the board through gravity again. `fruitlessShuffles` in the model
 * carries the count from one run to the next and returns to zero when a move is found. Candidate
 * arrangements are tried on the real model, since the move search reads it, so the chosen one has
 * to be applied again at the end.
 */
#include "gamePrototype/modules/level/command/ShuffleItems.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/level/service/MatchSearch.h"

#include <deque>

namespace vavar::match3::board {
namespace {

constexpr int MOST_TRIES = 30;
/// After this many tries any arrangement with a move will do.
constexpr int CHOOSY_TRIES = 7;
constexpr int MOST_FRUITLESS_SHUFFLES = 10;

} // namespace

void ShuffleItems::levelExecute() {
    if (!model.playing) {
        return;
    }
    if (!lookPossibleMatches(model).empty()) {
        model.fruitlessShuffles = 0;
        return handToPlayer();
    }
    if (model.fruitlessShuffles > MOST_FRUITLESS_SHUFFLES) {
        return handToPlayer();
    }
    if (model.enabled) {
        setEnabled(false);
    }
    // Counts 0 to 9 lead to a plain reshuffle. At 10 plain gems are dealt first and the count
    // becomes 11, so the next run without a move gives up above.
    if (model.fruitlessShuffles++ == MOST_FRUITLESS_SHUFFLES) {
        dealPlainGems();
    }
    reshuffle();
}

void ShuffleItems::handToPlayer() {
    // In the super phase the board stays disabled and no hint is scheduled.
    if (!model.isSuper) {
        setEnabled(true);
        delay(constants().TIMOUT_CHECK_MATCHES, LevelEvent::HINT_MATCHES);
    }
    model.actionsDone = false;
}

void ShuffleItems::reshuffle() {
    Arrangement best;
    // Starts below zero so that the first arrangement is kept even if it has no move.
    int bestMoves = -1;
    for (int tries = 1; tries <= MOST_TRIES; ++tries) {
        Arrangement arrangement = drawArrangement();
        apply(arrangement);
        if (const int moves = static_cast<int>(lookPossibleMatches(model).size()); moves > bestMoves) {
            bestMoves = moves;
            best = std::move(arrangement);
        }
        // With a minimum of 3, a best of 2 moves is not enough in tries 1 to 6 but ends the search
        // at try 7.
        if (bestMoves >= (tries < CHOOSY_TRIES ? model.minPossibleMoves : 1)) {
            break;
        }
    }
    apply(best);

    LogItemStore moved;
    for (const auto& [cell, item] : best) {
        // Read after the final `apply`, so these coordinates are the items' new places.
        moved.push_back({.id = item->id, .prevX = item->x, .prevY = item->y});
    }
    addLog({.type = LogType::SHUFFLE_ITEMS, .items = std::move(moved)});
    ++context.root().state().shuffles;
    delay(constants().SHUFFLE_ITEMS, LevelEvent::SET_GRAVITY);
    playSound("Shuffle");
}

void ShuffleItems::dealPlainGems() {
    LogItemStore fresh;
    for (const auto& [cell, item] : movableItems()) {
        // Kept for the log entry, which links the new gem to the one it replaces; the old item is
        // gone after the removal.
        const int oldId = item->id;
        model.removeItem(oldId);
        fresh.push_back(getPlaceLog(model.generatePlainGem(*cell)));
        fresh.back().curValue = oldId;
    }
    model.addLog({.type = LogType::CREATE_ITEMS, .items = std::move(fresh)});
}

ShuffleItems::Arrangement ShuffleItems::movableItems() {
    Arrangement movable;
    for (Cell* cell : model.cells()) {
        Item* item = model.getItemByPoint(cell->getPoint());
        // Items in frozen or grayed cells, ingredients, spiders and graders keep their places.
        if (item && !cell->isFrozen() && !cell->grayed && !item->isIngredient() && !item->isSpider() &&
            !item->isGrader()) {
            movable.emplace_back(cell, item);
        }
    }
    return movable;
}

// Like a quick shuffle by hand: onto either end of a pile, then off either end of it.
ShuffleItems::Arrangement ShuffleItems::drawArrangement() {
    const auto heads = [&] { return model.random.below(2) == 0; };
    std::deque<Cell*> cells;
    std::deque<Item*> pile;
    for (const auto& [cell, item] : movableItems()) {
        const bool atEnd = heads();
        cells.insert(atEnd ? cells.end() : cells.begin(), cell);
        pile.insert(atEnd ? pile.end() : pile.begin(), item);
    }

    Arrangement arrangement;
    for (Cell* cell : cells) {
        // Cells and items were added in pairs and leave one for one, so the pile still holds an
        // item for each remaining cell.
        const auto taken = heads() ? pile.end() - 1 : pile.begin();
        arrangement.emplace_back(cell, *taken);
        pile.erase(taken);
    }
    return arrangement;
}

void ShuffleItems::apply(const Arrangement& arrangement) {
    for (const auto& [cell, item] : arrangement) {
        LevelModel::putItem(*item, *cell);
    }
}

} // namespace vavar::match3::board
