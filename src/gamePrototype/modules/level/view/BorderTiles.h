#pragma once

#include "gamePrototype/modules/level/model/vo/Direction.h"
#include "runtime/display/Image.h"

// The border of the board is made of one tile under each cell, a little larger than the cell.
// Which tile, and how it is turned, depends on the four neighbours and is named by a code.
namespace vavar::match3 {

class LevelModel;

/// Nothing for a hole that has no corner to round.
[[nodiscard]] std::optional<int> getCellType(const LevelModel& model, CellPoint cell);

/// The tile of a code, in its place under the cell.
[[nodiscard]] Ref<Image> makeBorderTile(int code, CellPoint cell);

} // namespace vavar::match3
