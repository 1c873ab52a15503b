/*
 * Routes each message to its effects. The sender's message is recorded, matching scripts are
 * looked up by action and module, and each resulting step opens, closes or updates a module or
 * dispatches a logic command. Steps go straight to runStep and not back through update, so the
 * "level opening" script can itself open LEVEL without triggering again.
 */
#include "gamePrototype/modules/main/script/ScriptManager.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/modules/main/logic/LogicCommand.h"

namespace vavar::match3 {

void ScriptManager::update(const ModularData& message) {
    // Messages without a sender leave no record.
    if (message.ownModule != Modules::NONE) {
        _main.gameModel.lastAction(message.ownModule) = message;
    }

    bool scripted = false;
    for (const Script& script : _scriptData) {
        if (script.check.action == message.action && script.check.module == message.module) {
            scripted = true;
            for (const Check& step : script.execute) {
                // The step says what to do, but the original message goes along, which is how
                // START_LEVEL gets at the level file.
                runStep(step.action, step.module, step.logic, message);
            }
        }
    }
    // An UPDATE for LEVEL_GUI, for example, matches no script and simply updates that module.
    if (!scripted) {
        runStep(message.action, message.module, message.logic, message);
    }
}

void ScriptManager::logicCommand(Logic name, const ModularData& message) {
    // The event holds the message by reference, so a command must copy whatever it needs after the
    // dispatch.
    _main.context().eventDispatcher().dispatchEvent(LogicEvent(name, message));
}

void ScriptManager::runStep(Actions action, Modules module, Logic logic, const ModularData& message) {
    switch (action) {
    case Actions::OPEN:
        return openModule(module, message);
    case Actions::CLOSE:
        return closeModule(module);
    case Actions::UPDATE:
        return updateModule(module, message);
    case Actions::LOGIC:
        return logicCommand(logic, message);
    default:
        return;
    }
}

void ScriptManager::openModule(Modules name, const ModularData& message) {
    // A listener of an earlier step may have unloaded the game.
    if (!_main.context().destroyed()) {
        _main.moduleManager.add(name, ModularData::withModuleData(_main.generators.execute(name, message)));
    }
}

void ScriptManager::closeModule(Modules name) {
    _main.moduleManager.remove(name);
}

void ScriptManager::updateModule(Modules name, const ModularData& message) {
    // A closed module is passed over before any data is generated for it.
    if (_main.moduleManager.has(name)) {
        ModularData update = ModularData::update(name);
        update.moduleData = _main.generators.execute(name, message);
        _main.context().root().channel(name).dispatchEvent(ModularEvent(ModularEvent::UPDATE_MODULE, update));
    }
}

} // namespace vavar::match3
