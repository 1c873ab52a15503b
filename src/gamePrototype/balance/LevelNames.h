#pragma once

#include "models/EnumNames.h"

// The names that level files, the session and the board share.
namespace vavar::match3 {

constexpr int BOARD_SIZE = 8;

/// The kinds of item in a level file: the colours 1 to `COLOR_COUNT`, then these two.
constexpr int COLOR_COUNT = 6;
constexpr int COLORER_KIND = 7;
constexpr int GRADER_KIND = 8;
/// The colour of an item that has none.
constexpr int NO_COLOR = -1;

[[nodiscard]] constexpr bool isColor(int graphicId) {
    return graphicId >= 1 && graphicId <= COLOR_COUNT;
}

/// What a goal counts: "none", "monster", "Flower", "Ladybug", "Frozen", "Ingredient", "Candy",
/// "Spider", "Nut" and "Dust".
enum class TasksType { NONE, MONSTER, BLOCK, LADYBUG, FROZEN, INGREDIENT, CANDY, SPIDER, GRADER, DUST };
[[nodiscard]] EnumNames namesOf(TasksType);

/// The id of every goal but those of a colour.
constexpr int PLAIN_TASK_ID = 1;

/// Items fall past a `NONE` hole but not past a `NONE_LOCK` one. No cell is a `TREE` or `DUST`: trees
/// stand on locked holes and dust lies under items.
enum class CellType { NONE, NONE_LOCK, ITEM, FROZEN, BLOCK, TREE, DUST, LADYBUG };
[[nodiscard]] EnumNames namesOf(CellType);

/// The order of the level editor's palette.
inline constexpr std::array CELL_PALETTE{CellType::NONE, CellType::NONE_LOCK, CellType::ITEM,   CellType::BLOCK,
                                         CellType::TREE, CellType::DUST,      CellType::LADYBUG};

/// What is special about an item. A colorer takes its colour from a match next to it, a grader
/// ripens with each hit, and a spider spoils one of its neighbours after every swap.
enum class ItemAction { NONE, COLORER, GRADER, SPIDER };
[[nodiscard]] EnumNames namesOf(ItemAction);

/// The goal that an item or an obstacle counts for, and that goal's id.
[[nodiscard]] TasksType actionToTarget(ItemAction action);
[[nodiscard]] TasksType actionToTarget(CellType obstacle);
[[nodiscard]] int actionIdToTarget(ItemAction action, int color);

/// The timelines of the "monsters" animation bundle.
struct Monsters {
    static constexpr std::string_view COLOR1 = "Color1";
    static constexpr std::string_view COLOR2 = "Color2";
    static constexpr std::string_view COLOR3 = "Color3";
    static constexpr std::string_view COLOR4 = "Color4";
    static constexpr std::string_view COLOR5 = "Color5";
    static constexpr std::string_view COLOR6 = "Color6";
    static constexpr std::string_view CANDY0 = "Candy";
    static constexpr std::string_view CANDY1 = "Candy1";
    static constexpr std::string_view CANDY2 = "Candy2";
    static constexpr std::string_view CANDY3 = "Candy3";
    static constexpr std::string_view CANDY4 = "Candy4";
    static constexpr std::string_view CANDY5 = "Candy5";
    static constexpr std::string_view CANDY6 = "Candy6";
    static constexpr std::string_view SPIDER = "Spider";
    static constexpr std::string_view GRADER = "Nut";
    static constexpr std::string_view BLOCK = "Berry";
    static constexpr std::string_view LADY_BUG = "ladybug";
    static constexpr std::string_view TREE = "Derevo";
    static constexpr std::string_view DUST = "Dust";

    static constexpr std::array COLORS{COLOR1, COLOR2, COLOR3, COLOR4, COLOR5, COLOR6};
    /// By colour, with the colourless one first.
    static constexpr std::array CANDIES{CANDY0, CANDY1, CANDY2, CANDY3, CANDY4, CANDY5, CANDY6};

    /// The colour of a gem's timeline; 0 for any other.
    [[nodiscard]] static int getId(std::string_view name);
    /// The timeline of a gem; empty if the number is no colour.
    [[nodiscard]] static std::string_view getName(int color);
};

} // namespace vavar::match3
