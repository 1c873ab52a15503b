#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

// A fully charged tree drops its fruit, and each fruit gives the item it lands on a goal colour.
namespace vavar::match3::board {

class CheckTrees final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    [[nodiscard]] std::vector<Cell*> findChargedTrees();
    void dropFruit(Cell& tree, std::span<const LogItem> targets);
};

/// One fruit leaves its tree.
class TreeItemFly final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

/// One fruit lands.
class ColorChange final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

} // namespace vavar::match3::board
