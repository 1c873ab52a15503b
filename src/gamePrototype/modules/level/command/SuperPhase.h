#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

// Once the goals are reached, the moves that are left turn into stars. A star raises the counter of
// the item it lands on, and a high counter clears a row or a column.
namespace vavar::match3::board {

/// Starts one wave of stars. Each costs two moves.
class SuperStart final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

/// One star lands.
class SetSuperCounter final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

/// Every removal passes through here on its way to gravity; only in the super phase does anything explode.
class ExplodeCountersDestroy final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    [[nodiscard]] Match collectExplosions();
    void explode(const Match& blast);
};

} // namespace vavar::match3::board
