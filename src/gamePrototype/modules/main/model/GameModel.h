#pragma once

#include "gamePrototype/GameState.h"
#include "gamePrototype/base/ModularData.h"
#include "gamePrototype/modules/main/model/Session.h"

namespace vavar::match3 {

struct LocalStorage final : Unit {
    using Unit::Unit;

    [[nodiscard]] const FieldTable& fields() const override;

    bool music = true;
    bool sound = true;
};

/// The last message of each module, by its name.
using LastModularStore = Store<ModularData>;

/// The state of the main module.
struct GameModel final : Unit {
    [[nodiscard]] const FieldTable& fields() const override;
    /// That module's entry in `lastActions`, made on first use.
    ModularData& lastAction(Modules sender);

    Session session{"session"};
    std::string gameState{GameState::MAP};
    LastModularStore lastActions{"lastActions"};
    LocalStorage localStorage{"localStorage"};
};

} // namespace vavar::match3
