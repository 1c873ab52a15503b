/*
 * Turns leftover turns into stars that raise item counters, then explodes items whose counter is
 * high enough. `SuperStart` schedules the whole flight in advance, `SetSuperCounter` runs as each
 * star lands, and `ExplodeCountersDestroy` follows after the last landing. The explosion step also
 * runs outside the super phase, where it merely passes on to gravity.
 */
#include "gamePrototype/modules/level/command/SuperPhase.h"

namespace vavar::match3::board {
namespace {

constexpr int MOST_STARS = 5;
constexpr int MOVES_PER_STAR = 2;
constexpr int STAR_BONUS = 4;
constexpr Seconds EXPLOSION_PAUSE = 0.5;

} // namespace

void SuperStart::levelExecute() {
    // One star plus one for every two turns, up to five: 3 turns give 2 stars, and 10 would give 6
    // but are cut to 5.
    const int stars = std::min(MOST_STARS, model.superTurns / MOVES_PER_STAR + 1);
    setEnabled(false);

    LogItemStore targets = getTreeCellTargets();
    std::ranges::move(getTreeCellNotTargets(), std::back_inserter(targets));
    // Goal items stand first, so the cut drops other gems before them. The minimum keeps `resize`
    // from adding blank entries when targets are scarce.
    targets.resize(std::min(targets.size(), static_cast<std::size_t>(stars)));

    for (int star = 0; star < stars; ++star) {
        const Seconds start = star * constants().SUPER_STAR_FLY_DELAY;
        for (int move = 0; move < MOVES_PER_STAR; ++move) {
            // Duplicates are allowed because several equal events are pending at once. A star
            // without a target still sends its moves.
            delay(start, LevelApiEvent(LevelApiEvent::MOVE), true);
        }
        if (star < std::ssize(targets)) {
            LogItem& target = targets[static_cast<std::size_t>(star)];
            target.curValue = star;
            delay(start + constants().SUPER_STAR_FLY, LevelEvent::about(LevelEvent::SET_SUPER_COUNTER, {target}), true);
        }
    }
    addLog({.type = LogType::SUPER_FLY, .items = std::move(targets)});
    // The last star leaves one fly delay before the end of this sum, so the explosion comes one
    // such delay after it lands.
    delay(stars * constants().SUPER_STAR_FLY_DELAY + constants().SUPER_STAR_FLY, LevelEvent::EXPLODE_COUNTERS);
}

void SetSuperCounter::levelExecute() {
    LogItemStore raised;
    for (const LogItem& target : event.objects) {
        // The target may have left the board while the star was in flight; it is then skipped.
        if (Item* item = model.items.get(target.id)) {
            item->changed = true;
            item->count += STAR_BONUS;
            raised.push_back(getItemLog(*item));
        }
    }
    if (!raised.empty()) {
        model.addLog({.type = LogType::CHANGE_COUNTER, .items = std::move(raised)});
    }
}

void ExplodeCountersDestroy::levelExecute() {
    if (!model.isSuper) {
        return delay(SHORT_PAUSE, LevelEvent::SET_GRAVITY);
    }
    // Marks left from an earlier run would make `collectExplosions` pass over those items.
    clearCountJust();
    if (const Match blast = collectExplosions(); !blast.items.empty() && !isAllFrozen(blast)) {
        explode(blast);
    }
    delay(EXPLOSION_PAUSE, LevelEvent::SET_GRAVITY);
}

Match ExplodeCountersDestroy::collectExplosions() {
    Match blast{.type = Direction::SQUARE};
    for (const Item& bomb : model.items) {
        blast.mainId = bomb.id;
        if (bomb.count < constants().SUPERGAME_EXPLODE) {
            continue;
        }
        // Each bomb clears its whole row or its whole column, by an even chance.
        const bool alongRow = model.random.below(2) == 0;
        for (int i = 0; i < (alongRow ? model.width : model.height); ++i) {
            Item* item = alongRow ? model.getItem(i, bomb.y) : model.getItem(bomb.x, i);
            // The exchange marks the item as it tests it, so an item where two lines cross is
            // collected by the first line only.
            if (item && !item->isIngredient() && !std::exchange(item->countJust, true)) {
                blast.items.push_back(item->id);
            }
        }
        blast.items.push_back(bomb.id);
    }
    blast.length = static_cast<int>(blast.items.size());
    return blast;
}

void ExplodeCountersDestroy::explode(const Match& blast) {
    // Comes before the removals, since the counters need the match's items on the board. The main
    // item is likewise copied into the log below before it can be taken.
    checkCounters(blast, model.swapPending);

    Log removal{.type = LogType::REMOVE_MATCH_8, .mainId = blast.mainId, .mainIdItem = *model.items.get(blast.mainId)};
    LogItemStore cracked;
    for (const int id : blast.items) {
        const Item* item = model.items.get(id);
        // A bomb is added after its own line, so its id can appear twice; once it has been taken,
        // the second turn finds nothing.
        if (!item) {
            continue;
        }
        // Ice with a layer left takes the hit and the item stays; otherwise the item is removed.
        if (Cell& cell = model.cellOf(*item); cell.isFrozen() && cell.value > 0) {
            cell.loseLayer();
            cracked.push_back(getLayerLog(cell, cell.type));
        } else {
            removal.items.push_back(takeItem(*item));
        }
    }
    addLogIfAny({.type = LogType::CHANGE_FROZEN, .cells = std::move(cracked)});
    addLog(std::move(removal));
}

} // namespace vavar::match3::board
