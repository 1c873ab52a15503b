#pragma once

#include "gamePrototype/modules/level/model/vo/Item.h"
#include "gamePrototype/modules/level/model/vo/LogItem.h"

#include <deque>

namespace vavar::match3 {

enum class LogType {
    CREATE_LEVEL,
    /// A dead board is dealt anew: each entry's item takes the place of the item `curValue`, which is gone.
    CREATE_ITEMS,
    REPLACE_ITEMS,
    REPLACE_ITEMS_REVERT,
    GRAVITY,
    REMOVE_MATCH_3,
    REMOVE_MATCH_4,
    REMOVE_MATCH_5,
    REMOVE_MATCH_6,
    REMOVE_MATCH_7,
    REMOVE_MATCH_8,
    REMOVE_LINE,
    REMOVE_ITEM,
    MAGNIT,
    REMOVE_INGREDIENTS,
    BLOCK_CHANGE,
    CHANGE_FROZEN,
    GRADE_CHANGE,
    COLOR_CHANGE,
    GRAY_SET,
    GRAY_DROP,
    CHANGE_COUNTER,
    ANIMATE_COUNTER,
    ADD_COUNTER,
    SHUFFLE_ITEMS,
    HINT_MATCH,
    TREE_ITEMS_FLY,
    SUPER_FLY,
    SHOW_STAR_FX,
};
[[nodiscard]] EnumNames namesOf(LogType);

/// One change of the board. The rules write logs and the view replays them; by then the model
/// already holds the state after the change.
struct Log {
    /// Items left the board by a match, an explosion, a booster or by ripening.
    [[nodiscard]] bool isRemoval() const { return type >= LogType::REMOVE_MATCH_3 && type <= LogType::MAGNIT; }
    [[nodiscard]] bool isLogScore() const {
        return isRemoval() || type == LogType::REMOVE_INGREDIENTS || type == LogType::BLOCK_CHANGE;
    }

    LogType type = LogType::CREATE_LEVEL;
    LogItemStore items;
    LogItemStore cells;
    /// The shape of a removed match.
    Direction direction = Direction::NONE;
    /// The item that a swap started from.
    int itemId = 0;
    /// The main item of a removal or a counter change, or the number of a star.
    int mainId = 0;
    std::optional<Item> mainIdItem;
    int graphicId = 0;
    /// The tree that a fruit leaves.
    int itemX = 0;
    int itemY = 0;
    CellPoint crossPoint = NO_POINT;
};

/// The logs of a level, keyed from 0 in the order they were written.
class LogStore {
public:
    /// Gives the key.
    int add(Log log);
    [[nodiscard]] const Log* get(int key) const;
    void removeAll() { _logs.clear(); }

    [[nodiscard]] int length() const { return static_cast<int>(_logs.size()); }
    [[nodiscard]] auto begin() const { return _logs.begin(); }
    [[nodiscard]] auto end() const { return _logs.end(); }

    /// Fires inside the command that writes the log.
    Signal<const Log&> addSignal;

private:
    std::deque<Log> _logs;
};

} // namespace vavar::match3
