/*
 * Previews the swaps of each listed cell, scores those that make a match and keeps the best, with
 * chance deciding between equals. Going only right and down is enough, since a swap to the left or
 * up is the same pair seen from its other cell.
 */
#include "bot/Bot.h"

#include "bot/Appraiser.h"

#include <limits>

namespace vavar::match3 {

EnumNames namesOf(Bot::Style) {
    static constexpr std::string_view NAMES[] = {"greedy", "random", "worst"};
    return NAMES;
}

std::optional<Swap> Bot::chooseSwap(const LevelModel& board, const Session& session) {
    BoardSight sight(board);
    const Appraiser appraiser(board, session);
    const int preference = _style == Style::GREEDY ? 1 : -1;

    std::optional<Swap> chosen;
    int best = std::numeric_limits<int>::min();
    int equals = 0;
    for (const Cell* cell : board.cells()) {
        for (const Direction direction : {Direction::RIGHT, Direction::BOTTOM}) {
            const auto outcome = sight.preview(cell->getPoint(), cell->getPoint() + *getOffset(direction));
            if (!outcome) {
                continue;
            }
            // With equal merits for all, the draw between equals makes the random choice.
            const int merit = _style == Style::RANDOM ? 0 : preference * appraiser.worthOf(*outcome);
            if (merit > best) {
                best = merit;
                equals = 0;
            }
            // The nth equal swap replaces the choice if a draw below n gives 0. With even draws,
            // the first of three stays with a chance of 1/2 * 2/3, a third like the others.
            if (merit == best && _random.below(++equals) == 0) {
                chosen = Swap{cell->getPoint(), direction};
            }
        }
    }
    return chosen;
}

} // namespace vavar::match3
