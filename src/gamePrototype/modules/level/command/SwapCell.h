#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// Swaps an item with its neighbour. The match search that follows judges the swap.
class SwapCell final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

} // namespace vavar::match3::board
