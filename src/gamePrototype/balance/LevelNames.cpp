/*
 * Turns the enums of the level data into strings and back for colours, and decides which goal an
 * item or obstacle counts for.
 */
#include "gamePrototype/balance/LevelNames.h"

namespace vavar::match3 {

// Slots follow the enum's order, so the two must change together: BLOCK is 2 and reads "Flower",
// GRADER is 8 and reads "Nut".
EnumNames namesOf(TasksType) {
    static constexpr std::string_view NAMES[] = {"none",       "monster", "Flower", "Ladybug", "Frozen",
                                                 "Ingredient", "Candy",   "Spider", "Nut",     "Dust"};
    return NAMES;
}

EnumNames namesOf(CellType) {
    static constexpr std::string_view NAMES[] = {"none",  "noneLock", "item", "frozen",
                                                 "block", "tree",     "dust", "ladybug"};
    return NAMES;
}

EnumNames namesOf(ItemAction) {
    static constexpr std::string_view NAMES[] = {"none", "colorer", "grader", "spider"};
    return NAMES;
}

TasksType actionToTarget(ItemAction action) {
    switch (action) {
    case ItemAction::COLORER:
        return TasksType::CANDY;
    case ItemAction::GRADER:
        return TasksType::GRADER;
    case ItemAction::SPIDER:
        return TasksType::SPIDER;
    default:
        return TasksType::MONSTER;
    }
}

TasksType actionToTarget(CellType obstacle) {
    switch (obstacle) {
    case CellType::BLOCK:
        return TasksType::BLOCK;
    case CellType::FROZEN:
        return TasksType::FROZEN;
    case CellType::LADYBUG:
        return TasksType::LADYBUG;
    case CellType::DUST:
        return TasksType::DUST;
    default:
        return TasksType::MONSTER;
    }
}

// Only an item with no action is counted by colour: NONE with colour 3 gives 3, GRADER gives 1.
int actionIdToTarget(ItemAction action, int color) {
    return action == ItemAction::NONE ? color : PLAIN_TASK_ID;
}

// "Color3" is found at index 2 and gives 3; the added one leaves 0 free for names not in the list,
// such as "Candy3".
int Monsters::getId(std::string_view name) {
    const auto* found = std::ranges::find(COLORS, name);
    return found == COLORS.end() ? 0 : static_cast<int>(found - COLORS.begin()) + 1;
}

std::string_view Monsters::getName(int color) {
    // Colour 3 reads slot 2. Without the range check, 0 would wrap to a huge unsigned index and 7
    // would run past the end.
    return isColor(color) ? COLORS[static_cast<std::size_t>(color - 1)] : std::string_view();
}

} // namespace vavar::match3
