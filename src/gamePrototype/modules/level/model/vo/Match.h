#pragma once

#include "gamePrototype/modules/level/model/vo/Item.h"

#include <algorithm>

namespace vavar::match3 {

/// A group of items that belong together: a match, a possible move or an explosion.
struct Match {
    [[nodiscard]] bool contains(int itemId) const { return std::ranges::find(items, itemId) != items.end(); }

    Direction type = Direction::NONE;
    std::vector<int> items;
    /// The number of items, except that every angle counts as five.
    int length = 0;
    int mainId = NO_ITEM;
    /// The main item as it was found. An earlier match of the same step may have removed it since.
    std::optional<Item> main;
    CellPoint crossPoint = NO_POINT;
};

} // namespace vavar::match3
