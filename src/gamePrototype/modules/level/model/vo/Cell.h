#pragma once

#include "gamePrototype/balance/LevelNames.h"
#include "gamePrototype/modules/level/model/vo/Direction.h"
#include "models/Unit.h"

namespace vavar::match3 {

constexpr int NO_ITEM = -1;

/// One square of the board, holes included.
struct Cell final : Unit {
    /// The values of `blockGraphicId`.
    static constexpr int NO_BLOCK = -1;
    static constexpr int CAKE = 1;
    static constexpr int CUP = 2;
    static constexpr int TREE = 3;
    static constexpr int FENCE = 4;

    [[nodiscard]] const FieldTable& fields() const override;

    [[nodiscard]] CellPoint getPoint() const { return {indexX, indexY}; }
    [[nodiscard]] bool isTypeForItem() const { return type == CellType::ITEM; }
    [[nodiscard]] bool isNone() const { return type == CellType::NONE || isNoneLock(); }
    [[nodiscard]] bool isNoneLock() const { return type == CellType::NONE_LOCK; }
    [[nodiscard]] bool decor() const { return isNoneLock(); }
    [[nodiscard]] bool isFrozen() const { return type == CellType::FROZEN; }
    [[nodiscard]] bool isObstacle() const { return type == CellType::BLOCK || type == CellType::LADYBUG; }
    [[nodiscard]] bool blocked() const { return isFrozen() || isObstacle(); }
    [[nodiscard]] bool available() const { return type != CellType::NONE && !isObstacle(); }
    [[nodiscard]] bool canUseBooster() const { return !blocked(); }
    [[nodiscard]] bool isEmpty() const { return itemId == NO_ITEM; }
    [[nodiscard]] bool isFull() const { return !isEmpty(); }
    [[nodiscard]] bool fillable() const { return isEmpty() && !isNone(); }
    [[nodiscard]] bool canGrey() const { return isFull() && grayed; }

    /// Takes a layer off the ice or the obstacle. With the last one the cell becomes an ordinary one.
    void loseLayer();

    CellType type = CellType::NONE;
    int itemId = NO_ITEM;
    int indexX = 0;
    int indexY = 0;
    /// The layers of the ice or the obstacle.
    int value = 0;
    int dustLevel = 0;
    /// Whatever stands here turns gray.
    bool grayed = false;
    /// It has lost a layer in this step already.
    bool blockChanged = false;

    /// New items enter here: gems with `monster`, ingredients with `ingredient`, and spiders too with both.
    bool source = false;
    bool monster = false;
    bool ingredient = false;
    bool prevItemIsArtifact = false;
    /// Ingredients leave here.
    bool exit = false;

    /// The picture of the decoration whose top left corner this is.
    int blockGraphicId = NO_BLOCK;
    /// A decoration covers this cell; its corner is at `parentBlockX`, `parentBlockY`.
    bool existParentBlock = false;
    int parentBlockX = 0;
    int parentBlockY = 0;
    /// On a tree's corner: the charge it needs, the charge it has, and the colours of its next fruit.
    int blockCounter = 0;
    int counter = 0;
    std::vector<int> treeColors;
};

} // namespace vavar::match3
