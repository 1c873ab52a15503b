/*
 * Gives directions their text names and turns the four swap directions into steps on the board.
 */
#include "gamePrototype/modules/level/model/vo/Direction.h"

namespace vavar::match3 {

// The names stand in the order of the enum, so a new direction needs its name at the same
// position.
EnumNames namesOf(Direction) {
    static constexpr std::string_view NAMES[] = {"",       "left",         "right",     "top",
                                                 "bottom", "horizontal",   "vertical",  "angle",
                                                 "square", "v_horizontal", "v_vertical"};
    return NAMES;
}

// Rows count downwards, so `TOP` from (3, 2) leads to (3, 1).
std::optional<CellPoint> getOffset(Direction direction) {
    switch (direction) {
    case Direction::LEFT:
        return CellPoint{-1, 0};
    case Direction::RIGHT:
        return CellPoint{1, 0};
    case Direction::TOP:
        return CellPoint{0, -1};
    case Direction::BOTTOM:
        return CellPoint{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace vavar::match3
