#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

// What cells do to items, and removed items to cells.
namespace vavar::match3::board {

/// Where a removed item stood, and what its neighbours feel of it.
struct ItemPoint {
    CellPoint place;
    int graphicId = NO_COLOR;
    /// It was part of the match itself, not of a line or colour that the match cleared.
    bool original = true;
};

/// Applies a step's removals to their cells and neighbours: blows dust, wears obstacles, frees gray
/// gems and colours colorers. Each cell and item is changed at most once in a step.
class CheckCells final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    void hitAround(const ItemPoint& removed);
    void hitNeighbour(Cell& cell, const ItemPoint& removed);

    LogItemStore _layers;
    LogItemStore _colored;
    LogItemStore _freed;
    bool _clearedBlock = false;
};

/// Spoils whatever stands on a gray cell.
class Gray final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

/// Collects the ripe graders once everything has fallen.
class CheckGraders final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

/// Collects the ingredients that have reached an exit.
class CheckIngredient final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

} // namespace vavar::match3::board
