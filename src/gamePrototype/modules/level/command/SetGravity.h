#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// Closes the gaps and refills the board from its sources. Items fall straight down for as long as
/// they can, and only then slide diagonally, from the left first. It runs again after each fall has
/// been shown, until nothing moves.
class SetGravity final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    enum class Scan {
        VERTICAL,
        /// Leaves the cells under ice for last.
        DIAGONAL,
        DIAGONAL_UNDER_ICE,
    };

    void fallGems();
    /// Each of these says whether it changed anything.
    bool refillGems();
    bool scan(Scan mode);
    void refillAndFall();
    [[nodiscard]] Item* spawnAt(Cell& source);
    /// The cell whose item should move into an empty one, if any.
    [[nodiscard]] Cell* findSupplier(const Cell& cell, Scan mode);
    [[nodiscard]] Cell* lookUpFrom(const Cell& cell);
    void replaceItem(Cell& from, Cell& to);
    [[nodiscard]] LogItem& entryOf(const Item& item);
    [[nodiscard]] int longestFall() const;

    /// Every item that has moved or come in this run, with where it started.
    LogItemStore _itemsData;
    /// For each column, the empty cells that wait for an item, and the items that have come.
    std::array<int, BOARD_SIZE> _rows{};
    std::array<int, BOARD_SIZE> _spawned{};
    bool _forceFall = false;
    bool _processAfter = false;
};

} // namespace vavar::match3::board
