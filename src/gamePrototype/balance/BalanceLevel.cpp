/*
 * Turns a parsed level file into typed records and tells which goal a kind of item counts towards.
 * `updateData` copies the plain numbers, refills the stores of cells and items, and leaves the
 * goals to `readTasks`, which also derives `ingredientCount` and `counterIds` from them. The field
 * tables tie each member to its key; each is built on first use and shared by all records of its
 * type.
 */
#include "gamePrototype/balance/BalanceLevel.h"

#include <limits>

namespace vavar::match3 {

// `CounterId` has no field table, so this tells how one is written and read inside `counterIds`.
// It must stand ahead of the `BalanceLevel` table, which uses it. Both directions have to keep the
// same keys.
template <>
struct PlainData<CounterId> {
    static Value write(const CounterId& goal) {
        return Value::object({{"id", goal.id}, {"action", nameOf(goal.action)}});
    }
    static void read(CounterId& goal, const Value& value) {
        goal.id = value["id"].toInt();
        PlainData<ItemAction>::read(goal.action, value["action"]);
    }
};

namespace {

/// The items that a type of goal counts; nothing if it counts cells or ingredients.
std::optional<ItemAction> itemsCountedBy(TasksType type) {
    // Runs `actionToTarget` backwards by trying these four actions, so the pairing is kept in one
    // place. `ItemAction::NONE` is a proper answer here and differs from an empty result.
    for (const ItemAction action : {ItemAction::NONE, ItemAction::COLORER, ItemAction::GRADER, ItemAction::SPIDER}) {
        if (actionToTarget(action) == type) {
            return action;
        }
    }
    return std::nullopt;
}

// A MONSTER goal names its kind by `id`, so a goal with id 3 is served by kind 3. CANDY and GRADER
// goals carry `PLAIN_TASK_ID` instead, and one fixed kind serves each. Every other goal is served
// by no kind, so `getTaskForItem` does not find it.
bool serves(int kind, const BalanceTask& task) {
    switch (task.type) {
    case TasksType::MONSTER:
        return task.id == kind;
    case TasksType::CANDY:
        return task.id == PLAIN_TASK_ID && kind == COLORER_KIND;
    case TasksType::GRADER:
        return task.id == PLAIN_TASK_ID && kind == GRADER_KIND;
    default:
        return false;
    }
}

} // namespace

const FieldTable& BalanceCell::fields() const {
    static const FieldTable TABLE{
        field<&BalanceCell::type>("type"),
        field<&BalanceCell::actionType>("actionType"),
        field<&BalanceCell::x>("x"),
        field<&BalanceCell::y>("y"),
        field<&BalanceCell::itemId>("itemId"),
        field<&BalanceCell::value>("value"),
        field<&BalanceCell::dustLevel>("dustLevel"),
        field<&BalanceCell::blockGraphicId>("blockGraphicId"),
        field<&BalanceCell::blockCounter>("blockCounter"),
        field<&BalanceCell::parentBlockX>("parentBlockX"),
        field<&BalanceCell::parentBlockY>("parentBlockY"),
        field<&BalanceCell::source>("source"),
        field<&BalanceCell::monster>("monster"),
        field<&BalanceCell::ingredient>("ingredient"),
        field<&BalanceCell::exit>("exit"),
        field<&BalanceCell::grayed>("grayed"),
        field<&BalanceCell::existParentBlock>("existParentBlock"),
    };
    return TABLE;
}

const FieldTable& BalanceItem::fields() const {
    static const FieldTable TABLE{
        field<&BalanceItem::enabled>("enabled"),
        field<&BalanceItem::probability>("probability"),
    };
    return TABLE;
}

const FieldTable& BalanceTask::fields() const {
    static const FieldTable TABLE{
        field<&BalanceTask::type>("type"),
        field<&BalanceTask::id>("id"),
        field<&BalanceTask::count>("count"),
    };
    return TABLE;
}

const FieldTable& BalanceLevel::fields() const {
    // `ingredientCount` and `counterIds` are listed too, although `updateData` works them out from
    // the goals instead of taking them from the file.
    static const FieldTable TABLE{
        field<&BalanceLevel::cells>("cells"),
        field<&BalanceLevel::tasks>("tasks"),
        field<&BalanceLevel::items>("items"),
        field<&BalanceLevel::counterIds>("counterIds"),
        field<&BalanceLevel::stars>("stars"),
        field<&BalanceLevel::width>("width"),
        field<&BalanceLevel::height>("height"),
        field<&BalanceLevel::totalBar>("totalBar"),
        field<&BalanceLevel::move>("move"),
        field<&BalanceLevel::ingredientStep>("ingredientStep"),
        field<&BalanceLevel::ingredientCount>("ingredientCount"),
        field<&BalanceLevel::spiderStep>("spiderStep"),
        field<&BalanceLevel::spiderCount>("spiderCount"),
        field<&BalanceLevel::grayProb>("grayProb"),
        field<&BalanceLevel::background>("background"),
        field<&BalanceLevel::borderColor>("borderColor"),
    };
    return TABLE;
}

void BalanceLevel::updateData(const Value& file) {
    // The board's size is fixed, and the file is not asked for it.
    width = BOARD_SIZE;
    height = BOARD_SIZE;
    grayProb = file["gray_prob"].toInt();
    move = file["move"].toInt();
    ingredientStep = file["ingredientStep"].toInt();
    spiderCount = file["spiderCount"].toInt();
    spiderStep = file["spiderStep"].toInt();
    totalBar = file["totalBar"].toInt();
    background = file["background"].toInt();
    // Zero could be a colour, so a missing one becomes NaN. That is unequal even to itself and has
    // to be tested with `std::isnan`.
    borderColor = file["borderColor"].numberOr(std::numeric_limits<double>::quiet_NaN());
    PlainData<StarScores>::read(stars, file["stars"]);

    // Each store is emptied before it is filled, so no record of the previous level stays under a
    // key that the new file lacks.
    cells.removeAll();
    cells.updateData(file["cells"]);
    items.removeAll();
    items.updateData(file["items"]);
    readTasks(file["tasks"]);
}

void BalanceLevel::readTasks(const Value& slots) {
    tasks.removeAll();
    counterIds.clear();
    // The loop adds to this, so without the reset a second file would count on from the first.
    ingredientCount = 0;
    for (const Member& slot : slots.members()) {
        // An id of zero marks an unused slot.
        if (slot.value["id"].toInt() == 0) {
            continue;
        }
        // The key is the number of goals kept so far, so skipped slots leave no gaps: ids 2, 0 and
        // 5 give records 0 and 1.
        const BalanceTask& task = *tasks.add(tasks.length(), slot.value);
        // Ingredient goals are summed, so counts of 2 and 3 give 5. Goals that count items are
        // listed one by one, and the rest add to neither.
        if (task.type == TasksType::INGREDIENT) {
            ingredientCount += task.count;
        } else if (const auto action = itemsCountedBy(task.type)) {
            counterIds.push_back({task.id, *action});
        }
    }
}

const BalanceTask* BalanceLevel::getTaskForItem(int kind) const {
    // The first match in the order of the store wins. The pointer leads into `tasks`, so it must
    // not be kept across an `updateData`.
    const auto found = std::ranges::find_if(tasks, [&](const BalanceTask& task) { return serves(kind, task); });
    return found == tasks.end() ? nullptr : &*found;
}

const FieldTable& BalanceModel::fields() const {
    static const FieldTable TABLE{
        field<&BalanceModel::level>("level"),
    };
    return TABLE;
}

BalanceLevel& BalanceModel::currentLevel() {
    BalanceLevel* existing = level.get(CURRENT_LEVEL);
    // A record made here holds only defaults until `updateData` fills it.
    return existing ? *existing : *level.add(CURRENT_LEVEL);
}

} // namespace vavar::match3
