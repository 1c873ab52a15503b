#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// Shows an idle player one possible move, and shows it again after a while.
class HintMatches final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;
};

} // namespace vavar::match3::board
