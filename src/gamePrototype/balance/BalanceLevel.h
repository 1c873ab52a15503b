#pragma once

#include "gamePrototype/balance/LevelNames.h"
#include "models/Store.h"
#include "models/Unit.h"

namespace vavar::match3 {

/// The scores that earn one, two and three stars.
using StarScores = std::array<int, 3>;

/// A cell as the level file describes it.
struct BalanceCell final : Unit {
    /// What `itemId` holds when it names no fixed kind of item.
    static constexpr int EMPTY = -1;
    static constexpr int DEALT = 0;

    [[nodiscard]] const FieldTable& fields() const override;

    CellType type = CellType::NONE;
    ItemAction actionType = ItemAction::NONE;
    int x = 0;
    int y = 0;
    int itemId = DEALT;
    int value = 0;
    int dustLevel = 0;
    int blockGraphicId = 0;
    int blockCounter = 0;
    int parentBlockX = 0;
    int parentBlockY = 0;
    bool source = false;
    bool monster = false;
    bool ingredient = false;
    bool exit = false;
    bool grayed = false;
    bool existParentBlock = false;
};

/// How often one kind of item falls.
struct BalanceItem final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    bool enabled = false;
    int probability = 0;
};

/// One goal. Its `id` is the colour, if it has one.
struct BalanceTask final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;

    TasksType type = TasksType::NONE;
    int id = 0;
    int count = 0;
};

/// A kind of item that some goal asks for.
struct CounterId {
    int id = 0;
    ItemAction action = ItemAction::NONE;

    bool operator==(const CounterId&) const = default;
};

using BalanceCellStore = Store<BalanceCell>;
using BalanceItemStore = Store<BalanceItem>;
using BalanceTaskStore = Store<BalanceTask>;

/// A level file, read into records.
class BalanceLevel final : public Unit {
public:
    [[nodiscard]] const FieldTable& fields() const override;
    /// Replaces the whole record with a parsed level file. Only the stores signal.
    void updateData(const Value& file) override;

    /// The goal that a kind of item serves, if any.
    [[nodiscard]] const BalanceTask* getTaskForItem(int kind) const;

    BalanceCellStore cells{"cells"};
    BalanceTaskStore tasks{"tasks"};
    BalanceItemStore items{"items"};
    std::vector<CounterId> counterIds;
    StarScores stars{};
    int width = BOARD_SIZE;
    int height = BOARD_SIZE;
    int totalBar = 0;
    int move = 0;
    int ingredientStep = 0;
    int ingredientCount = 0;
    int spiderStep = 0;
    int spiderCount = 0;
    int grayProb = 0;
    int background = 0;
    /// Not a number when the file has none.
    double borderColor = 0;

private:
    void readTasks(const Value& slots);
};

using BalanceLevelStore = Store<BalanceLevel>;

/// The levels that the main module holds: only ever the one being played.
struct BalanceModel final : Unit {
    static constexpr int CURRENT_LEVEL = 1;

    [[nodiscard]] const FieldTable& fields() const override;
    /// The record under `CURRENT_LEVEL`, made on first use.
    BalanceLevel& currentLevel();

    BalanceLevelStore level{"level"};
};

} // namespace vavar::match3
