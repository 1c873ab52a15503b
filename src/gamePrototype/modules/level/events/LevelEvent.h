/*
 * Describes one step of the board as a type string with an optional payload; commands form a chain
 * by dispatching or delaying the event of the next step. A step fills only what it needs: a swap
 * has an item and a direction, a tap has a cell, a falling fruit has objects. The bare type is
 * enough where the handler reads the rest from the model.
 */
#pragma once

#include "gamePrototype/modules/level/model/vo/Log.h"
#include "gamePrototype/modules/level/model/vo/Match.h"
#include "runtime/base/Event.h"

namespace vavar::match3 {

/// A step of the board, dispatched on its module's bus. Input comes as `swap` and `at`.
class LevelEvent final : public Event {
public:
    static constexpr std::string_view CREATE_LEVEL = "createLevel";
    static constexpr std::string_view SWAP_CELL = "swapCell";
    static constexpr std::string_view FIND_MATCHES = "findMatches";
    static constexpr std::string_view CHECK_COUNTERS_USER = "checkCountersUser";
    static constexpr std::string_view CHECK_COUNTERS_AUTO = "checkCountersAuto";
    // AddCounter and AddTurns, which remove nothing, continue here; a booster that removes items
    // continues with SET_GRAVITY.
    static constexpr std::string_view CHECK_CELLS = "checkCells";
    static constexpr std::string_view EXPLODE_COUNTERS = "explodeCounters";
    static constexpr std::string_view SET_GRAVITY = "setGravity";
    static constexpr std::string_view CHECK_GRADERS = "checkGraders";
    static constexpr std::string_view CHECK_INGREDIENT = "checkIngredient";
    static constexpr std::string_view ITEM_ACTIONS = "itemActions";
    static constexpr std::string_view CHECK_TREES = "checkTrees";
    // Carries the tree's own cell in x and y, and a single fruit in objects.
    static constexpr std::string_view TREE_ITEM_FLY = "treeItemFly";
    // Needs no cell, as the landing finds its item by the id in objects.
    static constexpr std::string_view COLOR_CHANGE = "colorChange";
    static constexpr std::string_view GRAY = "gray";
    static constexpr std::string_view SHUFFLE_ITEMS = "shuffleItems";
    // The text differs from the constant's name, so refer to the constant.
    static constexpr std::string_view HINT_MATCHES = "checkMatches";
    static constexpr std::string_view SUPER_START = "superStart";
    static constexpr std::string_view SET_SUPER_COUNTER = "setSuperCounter";
    static constexpr std::string_view ADD_COUNTER = "addCounter";
    static constexpr std::string_view ADD_TURNS = "addTurns";
    static constexpr std::string_view BOOSTER_REMOVE_ITEM = "boosterRemoveItem";
    static constexpr std::string_view BOOSTER_MAGNIT = "boosteMagnit";
    static constexpr std::string_view BOOSTER_REMOVE_LINE = "boosterRemoveLine";
    /// For the view: drop the selection.
    static constexpr std::string_view SELECTION_CLEAR = "selectionClear";
    static constexpr std::string_view EXPLOSION_NORMAL = "explosionNormal";
    static constexpr std::string_view EXECUTE_UNIQUE = "executeUnique";
    static constexpr std::string_view BOSS_MOVE = "bossMove";

    explicit LevelEvent(std::string_view type) : Event(type) {}

    [[nodiscard]] static LevelEvent swap(int itemId, Direction direction);
    /// A step about one cell, such as a booster tap.
    [[nodiscard]] static LevelEvent at(std::string_view type, CellPoint cell, LogItemStore objects = {});
    [[nodiscard]] static LevelEvent about(std::string_view type, LogItemStore objects);

    Direction direction = Direction::NONE;
    int itemId = 0;
    // The default 0, 0 is also a real cell, so only the type tells whether a place was given.
    int x = 0;
    int y = 0;
    /// Only for a step that is dispatched at once.
    const Match* match = nullptr;
    /// The keys of the step's removal logs.
    std::vector<int> logIds;
    LogItemStore objects;
};

} // namespace vavar::match3
