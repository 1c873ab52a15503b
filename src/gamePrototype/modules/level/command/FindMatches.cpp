/*
 * Searches the board for matches, removes them with the extra lines or colours they earn, and
 * chooses the next step. All matches are found before anything is removed. They are then treated
 * one by one: hits are collected in `_hits`, counters are fed, and only then are the items taken
 * off and logged. The keys of these logs travel in `_logIds` to `CheckCells`. When no match is
 * fruitful, a swap is undone; otherwise item actions, trees and finally the settling of the board
 * get their turn.
 */
#include "gamePrototype/modules/level/command/FindMatches.h"

#include "gamePrototype/modules/level/model/cons/Indexes.h"
#include "gamePrototype/modules/level/service/MatchSearch.h"

namespace vavar::match3::board {
namespace {

constexpr int SHORTEST_MATCH = 3;
constexpr int LINE_CLEARING_MATCH = 4;
constexpr int COLOR_CLEARING_MATCH = 5;
/// The arms of a T or a cross meet at an item with at least this many neighbours in the match.
constexpr int JUNCTION_NEIGHBOURS = 3;

LogType removalLogType(const Match& match) {
    // Relies on the removal types following `REMOVE_MATCH_3` in order of length: a match of 5
    // gives the type two places after it.
    return static_cast<LogType>(static_cast<int>(LogType::REMOVE_MATCH_3) + match.length - SHORTEST_MATCH);
}

} // namespace

void FindMatches::levelExecute() {
    // Read and cleared at once, so that the passes which follow from this swap count as cascade.
    _afterSwap = std::exchange(model.swapPending, false);
    clearBlockChanged();
    clearCountJust();

    std::vector<Match> matches = lookMatches(
        model, {.min = SHORTEST_MATCH, .max = BOARD_SIZE, .replaceIds = model.replaceIds, .excludeFrozen = false});
    std::vector<Match> extraFives = findExtraFives(matches);
    for (const Match& match : matches) {
        // The matched ids are gathered before the first removal, so that a line or colour clear
        // passes over the gems of another match, which are hit with their own match.
        _allremoveIDs.insert(_allremoveIDs.end(), match.items.begin(), match.items.end());
    }

    countStep(!matches.empty());
    // With the tasks done, a cascade that has run long enough stops here, and the matches just
    // found stay on the board.
    if (model.matchNumber >= constants().MAX_AUTOMATCH && model.tasksDone) {
        return settle();
    }

    bool fruitful = false;
    for (Match& match : matches) {
        if (!isAllFrozen(match)) {
            removeCombination(match);
            fruitful = true;
        }
    }
    for (Match& five : extraFives) {
        removeCombination(five, true);
    }
    fruitful ? continueCascade() : goOnWithoutMatches();
}

void FindMatches::clearBlockChanged() {
    for (Cell* cell : model.cells()) {
        cell->blockChanged = false;
    }
    for (Item& item : model.items) {
        item.changed = false;
    }
}

// An angle may have swallowed a line of five, which still earns its colour clear.
std::vector<Match> FindMatches::findExtraFives(std::span<const Match> matches) {
    if (std::ranges::find(matches, Direction::ANGLE, &Match::type) == matches.end()) {
        return {};
    }
    return lookMatches(
        model, {.min = COLOR_CLEARING_MATCH, .max = COLOR_CLEARING_MATCH, .useExclude = false, .searchAngle = false});
}

void FindMatches::countStep(bool foundMatches) {
    if (_afterSwap) {
        // A swap starts the count at 1 even if it matches nothing. A swap followed by two cascade
        // passes with matches gives 3.
        model.matchNumber = 1;
    } else if (foundMatches) {
        ++model.matchNumber;
        action(ModularData::update(Modules::LEVEL));
    }
}

void FindMatches::continueCascade() {
    model.needCheckTrees = true;
    if (_afterSwap) {
        model.fruitlessShuffles = 0;
        dispatch(LevelApiEvent(LevelApiEvent::MOVE));
    }
    LevelEvent checkCells(LevelEvent::CHECK_CELLS);
    checkCells.logIds = std::move(_logIds);
    delay(SHORT_PAUSE, std::move(checkCells));
}

// A pass takes the first branch that applies. Actions and trees set their mark before they
// dispatch, because the steps they start may lead back here, and the next pass must then move on.
void FindMatches::goOnWithoutMatches() {
    if (_afterSwap) {
        revertSwap();
        settle();
    } else if (!model.boosterUseTurn && !model.actionsDone) {
        model.actionsDone = true;
        dispatch(LevelEvent::ITEM_ACTIONS);
    } else if (std::exchange(model.needCheckTrees, false)) {
        dispatch(LevelEvent::CHECK_TREES);
    } else {
        settle();
    }
}

void FindMatches::revertSwap() {
    playSound("Revert");
    const int movedId = model.replaceIds[0];
    replaceItems(model.items.get(movedId), model.items.get(model.replaceIds[1]), LogType::REPLACE_ITEMS_REVERT,
                 movedId);
    level.clock.delay(constants().REPLACE_ITEMS, {&context, [&board = model] { board.updateField("enabled", true); }});
}

void FindMatches::settle() {
    dispatch(LevelEvent::GRAY);
    delay(constants().REPLACE_ITEMS, LevelApiEvent(LevelApiEvent::SILENCE));
    delay(constants().REPLACE_ITEMS, LevelEvent::SHUFFLE_ITEMS);
}

void FindMatches::removeCombination(Match& match, bool onlySuper) {
    const Item* mainItem = model.items.get(match.mainId);
    // Copied before the hits, because the main item may ripen or be removed, while the log is
    // given its earlier state.
    std::optional<Item> mainBefore = mainItem ? std::optional(*mainItem) : std::nullopt;
    match.crossPoint = findCrossPoint(match);

    // An extra five adds only its colour clear; hitting its own items again could wear their cells
    // twice.
    if (!onlySuper) {
        hitOwnItems(match);
    }
    // The shape is asked before the length, so an angle of five clears lines and not a colour. A
    // straight three clears nothing beyond itself.
    if (match.type == Direction::ANGLE || match.length == LINE_CLEARING_MATCH) {
        hitLines(match);
    } else if (match.length >= COLOR_CLEARING_MATCH) {
        hitColor(match);
    }
    // Comes before `applyHits`, as the neighbours are found from the places of matched items that
    // still stand.
    checkCounters(match, _afterSwap);
    applyHits(match, std::move(mainBefore));
}

void FindMatches::hitOwnItems(const Match& match) {
    for (const int id : match.items) {
        if (Item* item = model.items.get(id)) {
            checkForRemove(match, item, model.cellOf(*item), true);
        }
    }
}

void FindMatches::hitLines(const Match& match) {
    for (Cell* cell : model.cells()) {
        // An angle passes both tests. With the cross point at (2, 5) it clears row 5 and column 2,
        // while a horizontal four there clears row 5 alone.
        const bool inRow = match.type != Direction::VERTICAL && cell->indexY == match.crossPoint.y;
        const bool inColumn = match.type != Direction::HORIZONTAL && cell->indexX == match.crossPoint.x;
        if (!inRow && !inColumn) {
            continue;
        }
        // An empty cell goes on with a null item, so that its layer can still be lost.
        if (Item* item = model.getItemByPoint(cell->getPoint()); !isMatched(item)) {
            checkForRemove(match, item, *cell, false);
        }
    }
}

void FindMatches::hitColor(const Match& match) {
    for (Item& item : model.items) {
        const bool alike = (item.isGrader() && match.main->isGrader()) || item.compare(*match.main);
        if (alike && !isMatched(&item)) {
            checkForRemove(match, &item, model.cellOf(item), false);
        }
    }
}

// Only the first fitting case happens: a layer on the cell takes the hit, and the item there
// stays. Of three unripe graders matched on plain cells, the main one ripens and the other two are
// recorded for removal. Nothing leaves `model.items` here, since `hitColor` is still looping over
// it.
void FindMatches::checkForRemove(const Match& match, Item* item, Cell& cell, bool original) {
    const bool unripe = item && item->isUnripeGrader();
    // The match's own grader ripens whatever its cell holds; another only where no layer is left to lose.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (unripe && item->id == match.mainId) {
        ripen(*item, original);
    } else if (cell.isObstacle() && cell.value > 0) {
        _hits.blocks.push_back(getLayerLog(cell, cell.type));
        cell.loseLayer();
        cell.blockChanged = true;
    } else if (cell.isFrozen() && cell.value > 0) {
        cell.loseLayer();
        _hits.frozen.push_back(getLayerLog(cell, cell.type));
    } else if (unripe && !original) {
        ripen(*item, original);
    } else if (item && !item->isIngredient()) {
        record(*item, true, original);
    }
}

void FindMatches::ripen(Item& grader, bool original) {
    ++grader.grade;
    _hits.grades.push_back(getPlaceLog(grader));
    // Entered with `toRemove` unset, so the removal log still lists the grader while it stays on
    // the board.
    record(grader, false, original);
}

void FindMatches::record(const Item& item, bool toRemove, bool original) {
    _hits.items.push_back(getItemLog(item, toRemove));
    _hits.items.back().original = original;
}

void FindMatches::applyHits(const Match& match, std::optional<Item> mainItem) {
    Hits hits = std::exchange(_hits, {});
    addLogIfAny({.type = LogType::BLOCK_CHANGE, .cells = std::move(hits.blocks)});
    addLogIfAny({.type = LogType::CHANGE_FROZEN, .cells = std::move(hits.frozen)});
    addLogIfAny({.type = LogType::GRADE_CHANGE, .items = std::move(hits.grades)});
    for (const LogItem& entry : hits.items) {
        if (entry.toRemove) {
            model.removeItem(entry.id);
        }
    }
    _logIds.push_back(addLog({.type = removalLogType(match),
                              .items = std::move(hits.items),
                              .direction = match.type,
                              .mainId = match.mainId,
                              .mainIdItem = std::move(mainItem),
                              .crossPoint = match.crossPoint}));
}

CellPoint FindMatches::findCrossPoint(const Match& match) const {
    const auto isJunction = [&](const Item& item) {
        const auto inMatch = [&](CellPoint offset) {
            const Item* neighbour = model.getItemByPoint(item.getPoint() + offset);
            return neighbour && match.contains(neighbour->id);
        };
        // At the middle of a T three neighbours belong to the match. The corner of an L has two,
        // so an L falls back to the main item's place.
        return std::ranges::count_if(Indexes::CROSS_INDEX, inMatch) >= JUNCTION_NEIGHBOURS;
    };
    for (const int id : match.items) {
        if (const Item* item = model.items.get(id); item && isJunction(*item)) {
            return item->getPoint();
        }
    }
    return match.main->getPoint();
}

bool FindMatches::isMatched(const Item* item) const {
    return item && std::ranges::find(_allremoveIDs, item->id) != _allremoveIDs.end();
}

} // namespace vavar::match3::board
