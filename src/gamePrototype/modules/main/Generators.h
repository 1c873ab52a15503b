#pragma once

#include "gamePrototype/modules/main/model/GameModel.h"

namespace vavar::match3 {

/// Makes the data that a module is opened or updated with. The data are always complete, never a
/// difference, so a module needs to see neither the session nor the level's record.
class Generators {
public:
    Generators(GameModel& game, BalanceModel& balance) : _game(game), _balance(balance) {}

    /// For a module without a generator, what the message itself carries.
    [[nodiscard]] Payload execute(Modules name, const ModularData& message) const;

private:
    GameModel& _game;
    BalanceModel& _balance;
};

} // namespace vavar::match3
