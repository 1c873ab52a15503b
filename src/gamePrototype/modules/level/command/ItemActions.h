#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// After a swap's cascade, each spider trades places with a neighbour and spoils it.
class ItemActions final : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

private:
    void levelExecute() override;

    [[nodiscard]] Item* findVictim(const Item& spider);
};

} // namespace vavar::match3::board
