#pragma once

#include "models/EnumNames.h"

namespace vavar::match3 {

/// A place on the board, or a step between two: `x` is the column and `y` the row, from the top left.
struct CellPoint {
    int x = 0;
    int y = 0;

    [[nodiscard]] constexpr CellPoint transposed() const { return {y, x}; }

    friend constexpr CellPoint operator+(CellPoint a, CellPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(CellPoint, CellPoint) = default;
};

constexpr CellPoint NO_POINT{-1, -1};

/// The ways a swap can go and the shapes a match can have. `ANGLE` is an L, a T or a cross, and
/// `SQUARE` whatever an explosion takes.
enum class Direction { NONE, LEFT, RIGHT, TOP, BOTTOM, HORIZONTAL, VERTICAL, ANGLE, SQUARE, V_HORIZONTAL, V_VERTICAL };
[[nodiscard]] EnumNames namesOf(Direction);

/// The step of a swap; nothing for a shape.
[[nodiscard]] std::optional<CellPoint> getOffset(Direction direction);

} // namespace vavar::match3
