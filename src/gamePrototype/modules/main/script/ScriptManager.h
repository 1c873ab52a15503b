#pragma once

#include "gamePrototype/base/ModularData.h"
#include "gamePrototype/modules/main/script/ScriptData.h"

namespace vavar::match3 {

class MainConfig;

/// The one place that decides what a message means. A message that triggers scripts runs their
/// steps; any other is its own single step. A module never sees the message, only data made for it.
class ScriptManager {
public:
    explicit ScriptManager(MainConfig& main) : _main(main) {}

    void update(const ModularData& message);
    void logicCommand(Logic name, const ModularData& message = {});

private:
    void runStep(Actions action, Modules module, Logic logic, const ModularData& message);
    void openModule(Modules name, const ModularData& message);
    void closeModule(Modules name);
    void updateModule(Modules name, const ModularData& message);

    MainConfig& _main;
    ScriptData _scriptData;
};

} // namespace vavar::match3
