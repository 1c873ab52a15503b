#pragma once

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/main/MainConfig.h"

namespace vavar::match3 {

/// Runs the logic command that its type names.
class LogicEvent final : public Event {
public:
    LogicEvent(Logic name, const ModularData& message) : Event(nameOf(name)), data(message) {}

    const ModularData& data;
};

/// Base of the main module's reactions to messages. They are the only writers of the session.
class LogicCommand : public BaseCommand {
public:
    LogicCommand(MainConfig& module, const LogicEvent& event) : LogicCommand(module, event.data) {}
    LogicCommand(MainConfig& module, const ModularData& routed)
        : BaseCommand(module),
          main(module),
          game(module.gameModel),
          session(game.session),
          balance(module.balanceModel),
          controller(context.root()),
          message(routed) {}

protected:
    /// Has fresh data sent to a module, if it is open.
    void update(Modules name) { action(ModularData::update(name)); }
    /// Tells the facade, once in a level, that the last goal has just been reached: the level is
    /// won from here on, whatever the moves left do.
    void announceGoals();

    MainConfig& main;
    GameModel& game;
    Session& session;
    BalanceModel& balance;
    ProjectRoot& controller;
    /// The report or request being served.
    const ModularData& message;
};

} // namespace vavar::match3
