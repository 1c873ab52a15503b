#pragma once

#include "gamePrototype/balance/ServerModel.h"
#include "gamePrototype/base/BaseConfig.h"
#include "gamePrototype/base/ModuleManager.h"
#include "gamePrototype/modules/main/Generators.h"
#include "gamePrototype/modules/main/script/ScriptManager.h"
#include "runtime/base/FrameClock.h"

namespace vavar::match3 {

/// The module that holds the session and decides. It has no view; every other module reports to it.
class MainConfig final : public BaseConfig {
public:
    explicit MainConfig(BaseContext& context);

    void destroy() override;

    BalanceModel balanceModel;
    ServerModel serverModel;
    GameModel gameModel;
    ModuleManager moduleManager;
    Generators generators{gameModel, balanceModel};
    ScriptManager scriptManager{*this};
    /// For delayed calls that must not outlive the level.
    FrameClock levelClock;

private:
    void initialize() override;
    void runStartupCommand() override;
    void mapLogicCommands();

    template <class Command>
    void mapLogic(Logic name);
};

} // namespace vavar::match3
