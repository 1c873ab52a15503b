#pragma once

#include "gamePrototype/modules/level/model/vo/Item.h"
#include "models/Store.h"
#include "runtime/base/Random.h"

namespace vavar::match3 {

/// One column of cells, keyed by row.
class Line final : public Store<Cell> {
public:
    [[nodiscard]] const Cell* getRandomCell(Random& random) const { return get(random.below(length())); }
};

/// The columns, keyed from the left.
class LineStore final : public Store<Line> {
public:
    using Store::Store;

    [[nodiscard]] const Line* getRandomLine(Random& random) const { return get(random.below(length())); }
};

/// The items by id, oldest first. An id is never given twice.
using ItemStore = Store<Item>;

} // namespace vavar::match3
