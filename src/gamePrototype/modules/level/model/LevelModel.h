#pragma once

#include "gamePrototype/Boosters.h"
#include "gamePrototype/balance/BalanceLevel.h"
#include "gamePrototype/modules/level/model/ColorTable.h"
#include "gamePrototype/modules/level/model/Stores.h"
#include "gamePrototype/modules/level/model/vo/Log.h"
#include "runtime/base/Geometry.h"

#include <map>

namespace vavar::match3 {

/// The whole state of one board: cells, items, logs, goals, and the flags that steer its steps.
/// The rules write it and the views only read it. A cell names its item and the item knows its
/// place; `putItem` keeps the two in step. Every lookup gives null off the board.
class LevelModel final : public Unit {
public:
    static constexpr std::uint32_t DEFAULT_BORDER_COLOR = 0xF0A3A6;

    [[nodiscard]] const FieldTable& fields() const override;
    void dispose() override;
    /// Empties the board.
    void reset();
    /// Adds the next cell of a column, and the column if it is new.
    Cell& addCell(int x, int y);

    /// Column by column, each from the top.
    [[nodiscard]] std::span<Cell* const> cells() { return _cells; }
    [[nodiscard]] std::span<const Cell* const> cells() const { return {_cells.data(), _cells.size()}; }

    [[nodiscard]] const Cell* getCell(int x, int y) const {
        const bool inside = x >= 0 && x < width && y >= 0 && y < height;
        const int index = x * height + y;
        return inside ? _cells[static_cast<std::size_t>(index)] : nullptr;
    }
    [[nodiscard]] const Item* getItem(int x, int y) const {
        const Cell* cell = getCell(x, y);
        return cell && cell->isFull() && cell->type != CellType::NONE ? items.get(cell->itemId) : nullptr;
    }
    [[nodiscard]] Cell* getCell(int x, int y) { return const_cast<Cell*>(std::as_const(*this).getCell(x, y)); }
    [[nodiscard]] Item* getItem(int x, int y) { return const_cast<Item*>(std::as_const(*this).getItem(x, y)); }
    [[nodiscard]] const Cell* getCellByPoint(CellPoint point) const { return getCell(point.x, point.y); }
    [[nodiscard]] const Item* getItemByPoint(CellPoint point) const { return getItem(point.x, point.y); }
    [[nodiscard]] Cell* getCellByPoint(CellPoint point) { return getCell(point.x, point.y); }
    [[nodiscard]] Item* getItemByPoint(CellPoint point) { return getItem(point.x, point.y); }
    [[nodiscard]] const Cell& cellOf(const Item& item) const { return *getCell(item.x, item.y); }
    [[nodiscard]] Cell& cellOf(const Item& item) { return *getCell(item.x, item.y); }
    /// By the items' own places, whatever the cells say.
    [[nodiscard]] const Item* getItemByItemPoint(int x, int y) const { return getItemFromStore(items, x, y); }
    [[nodiscard]] static const Item* getItemFromStore(const ItemStore& store, int x, int y);
    /// For the views, which must bring a generator of their own.
    [[nodiscard]] const Cell* getRandomCell(Random& generator) const;
    /// The corner cell of the tree that covers a cell, if one does.
    [[nodiscard]] Cell* treeOver(const Cell& cell);

    void setGoals(std::span<const CounterId> goals);
    [[nodiscard]] bool isGoal(int graphicId, ItemAction action, int grade) const;
    [[nodiscard]] bool isGoal(const Item& item) const { return isGoal(item.graphicId, item.action, item.grade); }
    [[nodiscard]] static double getGoalScore(ItemAction action);
    /// One of the colours that are goals; 0 if none is.
    [[nodiscard]] int getRandomColorTarget();
    /// A goal colour or, where there is none, one of the level's colours.
    [[nodiscard]] int getRandomFruitColor();
    /// Chooses the colours of a tree's next fruit.
    void growFruit(Cell& tree);

    /// Writes a log with no reports, and gives its key.
    int addLog(Log log);
    [[nodiscard]] const Log* getLastLog() const { return logger.get(lastLog); }

    /// Puts the item into the cell. The cell it came from is the caller's to empty or refill.
    static void putItem(Item& item, Cell& cell);
    /// Null if there is no such item.
    std::unique_ptr<Item> removeItem(int id);

    /// Makes an item in the cell: of that kind, or for 0 of a drawn one. With `artifactGen` it may be
    /// a spider or an ingredient that is due. An item of the `first` deal completes no line and is not gray.
    Item& generateItem(int graphicId, Cell& cell, bool artifactGen, bool first = false);
    /// At a source of ingredients only: makes one if it is due.
    Item* generateIngredient(Cell& cell);
    /// Makes a plain gem in the cell, of a colour that completes no line if there is one.
    Item& generatePlainGem(Cell& cell);
    /// A gem that is on no board.
    [[nodiscard]] static Item generateColorItem(int graphicId);

    /// The rules' own generator. Nothing else may draw from it.
    Random random;

    int width = 0;
    int height = 0;
    LineStore lines{"lines"};
    ItemStore items{"items"};
    LogStore logger;
    int lastLog = -1;
    std::vector<CellPoint> sources;
    std::vector<CellPoint> exits;
    std::uint32_t borderColor = DEFAULT_BORDER_COLOR;
    /// Where each goal, by type and id, is in the goal panel.
    std::map<std::pair<TasksType, int>, Point> globalTargetPoints;

    ColorTable colors;
    /// The chance in percent that a new gem arrives gray.
    int grayProb = 0;
    /// Every `Step`-th item that may be one is an ingredient, or a spider, while any are `Left`.
    int ingredientStep = 0;
    int ingredientCurrent = 0;
    int ingredientLeft = 0;
    int spiderStep = 0;
    int spiderCurrent = 0;
    int spiderLeft = 0;
    /// A deal or a reshuffle with this many possible moves is good enough.
    int minPossibleMoves = 10;

    bool playing = true;
    /// The board takes swaps and boosters.
    bool enabled = true;
    Regime regime = Regime::NONE;
    bool tasksDone = false;
    bool isSuper = false;
    /// The moves that were left when the present wave of stars started.
    int superTurns = 0;

    /// The items of the last swap, the moved one first.
    std::vector<int> replaceIds;
    /// That swap has not been searched for matches yet.
    bool swapPending = false;
    /// The step of the cascade; 1 is the swap's own.
    int matchNumber = 0;
    /// The player's last action was no swap, so the spiders rest.
    bool boosterUseTurn = true;
    /// The spiders have moved in this turn.
    bool actionsDone = false;
    bool needCheckTrees = true;
    /// The reshuffles in a row that have given no move.
    int fruitlessShuffles = 0;

private:
    /// What an item becomes when the level gives no colour to draw.
    static constexpr int FALLBACK_COLOR = 1;

    [[nodiscard]] ColorTable::Kinds kindsCompletingLine(const Cell& cell) const;
    [[nodiscard]] int getRandomIdWithCheck(const Cell& cell, ColorTable::Kinds forbidden = 0);
    [[nodiscard]] int tryToGenerateUniqueItem(const Cell& cell, ColorTable::Kinds forbidden = 0) const;
    [[nodiscard]] int drawKind(const Cell& cell, bool first, ColorTable::Kinds forbidden = 0);
    [[nodiscard]] bool turnIntoArtifact(Item& item);
    [[nodiscard]] bool isSpiderDue();
    [[nodiscard]] bool isIngredientDue();
    Item& addItem(Cell& cell);

    std::vector<Cell*> _cells;
    std::vector<CounterId> _goals;
};

} // namespace vavar::match3
