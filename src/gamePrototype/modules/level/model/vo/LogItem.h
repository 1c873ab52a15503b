#pragma once

#include "gamePrototype/balance/LevelNames.h"
#include "gamePrototype/modules/level/model/vo/Direction.h"

#include <vector>

namespace vavar::match3 {

/// What a log says about one item or cell. Each type of log fills only some of it.
struct LogItem {
    /// The item's id; for a tree, the row of its cell.
    int id = 0;
    /// `NO_COLOR` also marks the entry of a tree.
    int graphicId = 0;
    int grade = 0;
    /// The item's counter or the tree's charge.
    int count = 0;
    /// The place when the log was written, or before the move that it tells of.
    int prevX = 0;
    int prevY = 0;
    int curValue = 0;
    int indexX = 0;
    int indexY = 0;
    /// For each sideways step of a fall, the column it went into and the row it left.
    std::vector<CellPoint> curves;
    bool isNew = false;
    /// The item was part of the match itself, not of a line or colour that the match cleared.
    bool original = true;
    CellType type = CellType::NONE;
    ItemAction action = ItemAction::NONE;
    /// False for a grader that only ripened.
    bool toRemove = false;
};

using LogItemStore = std::vector<LogItem>;

} // namespace vavar::match3
