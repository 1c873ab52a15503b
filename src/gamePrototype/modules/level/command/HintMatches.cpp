/*
 * Asks for the board's possible moves, logs the items of the first one as a hint and schedules the
 * same step again; with no move it ends without rescheduling.
 */
#include "gamePrototype/modules/level/command/HintMatches.h"

#include "gamePrototype/modules/level/service/MatchSearch.h"

namespace vavar::match3::board {
namespace {

/// A hint is repeated after this many times the wait for the first.
constexpr int REPEAT_FACTOR = 6;

} // namespace

void HintMatches::levelExecute() {
    const std::vector<Match> moves = lookPossibleMatches(model);
    if (moves.empty()) {
        return;
    }
    LogItemStore line;
    for (const int id : moves.front().items) {
        line.push_back(getItemLog(*model.items.get(id)));
    }
    // Puts the entries in board order, left to right for a horizontal match and top to bottom
    // otherwise.
    std::ranges::sort(line, {}, moves.front().type == Direction::HORIZONTAL ? &LogItem::prevX : &LogItem::prevY);
    addLog({.type = LogType::HINT_MATCH, .items = std::move(line)});
    dispatch(LevelApiEvent(LevelApiEvent::HINT));
    delay(constants().TIMOUT_CHECK_MATCHES * REPEAT_FACTOR, LevelEvent::HINT_MATCHES);
}

} // namespace vavar::match3::board
