#pragma once

#include "gamePrototype/modules/level/model/cons/GameConstants.h"
#include "gamePrototype/modules/level/model/vo/Direction.h"
#include "runtime/display/DisplayObject.h"

// Between the cells of the board and the units of its view.
namespace vavar::match3 {

constexpr double CELL_SIZE = GameConstants::CELL_SIZE;
constexpr Point HALF_CELL{CELL_SIZE / 2, CELL_SIZE / 2};

/// The top left corner, which is where the view of a cell or an item stands.
[[nodiscard]] constexpr Point cornerOf(CellPoint cell) {
    return {cell.x * CELL_SIZE, cell.y * CELL_SIZE};
}

[[nodiscard]] inline Point centreOf(const DisplayObject& view) {
    return view.position() + HALF_CELL;
}

[[nodiscard]] constexpr CellPoint cellAt(Point point) {
    return {static_cast<int>(point.x / CELL_SIZE), static_cast<int>(point.y / CELL_SIZE)};
}

} // namespace vavar::match3
