#pragma once

#include "gamePrototype/modules/level/model/LevelModel.h"
#include "gamePrototype/modules/main/model/Session.h"

namespace vavar::match3 {

/// A swipe on a cell.
struct Swap {
    CellPoint cell;
    Direction direction = Direction::NONE;

    bool operator==(const Swap&) const = default;
};

/// A player for tools and tests. It tries the swaps that a finger could make and knows only what
/// the screen shows: nothing of what will fall in next. It never uses a booster.
class Bot {
public:
    enum class Style {
        /// The swap that does most for the goals that are still open.
        GREEDY,
        RANDOM,
        /// The one that does least.
        WORST,
    };

    Bot(Style style, std::uint64_t seed) : _style(style), _random(seed) {}

    /// A swap that makes a match; nothing if the board has none.
    [[nodiscard]] std::optional<Swap> chooseSwap(const LevelModel& board, const Session& session);

private:
    Style _style;
    Random _random;
};

/// "greedy", "random" and "worst".
[[nodiscard]] EnumNames namesOf(Bot::Style);

} // namespace vavar::match3
