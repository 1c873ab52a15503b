#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// Builds the board from the level's data. It deals up to five times and keeps the deal with the
/// most possible moves.
class CreateLevel final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    void copySettings(const LevelModuleData& data);
    void placeGoalIcons(const BalanceLevel& plan);
    void createCell(int x, int y, const BalanceCell& plan);
    void dealBest();
    void clearItems();
    void createFixedItems();
    void createEmptyItems();

    std::vector<std::pair<Cell*, const BalanceCell*>> _plans;
};

} // namespace vavar::match3::board
