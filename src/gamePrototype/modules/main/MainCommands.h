/*
 * Wraps each request to the main module in a small command that builds a ModularData message and
 * hands it to the script manager through route. The commands hold no game logic; what differs is
 * the message, its payload and, for closing and unloading, the order of the steps.
 */
#pragma once

#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/main/MainConfig.h"

// The main module's entry points. Each turns one request into a message for the router.
namespace vavar::match3::direct {

class MainCommand : public BaseCommand {
public:
    explicit MainCommand(MainConfig& module) : BaseCommand(module), main(module) {}

protected:
    void route(const ModularData& message) { main.scriptManager.update(message); }

    MainConfig& main;
};

class StartupCommand final : public MainCommand {
public:
    using MainCommand::MainCommand;

    void execute() override { route(ModularData::create(Actions::INIT).setModule(Modules::MAIN)); }
};

class ActionCommand final : public MainCommand {
public:
    ActionCommand(MainConfig& module, const ModularEvent& event) : MainCommand(module), _message(event.data) {}

    void execute() override { route(_message); }

private:
    // A reference into the event, so the event must live until execute has run.
    const ModularData& _message;
};

class OpenLevel final : public MainCommand {
public:
    OpenLevel(MainConfig& module, const LevelFile& level) : MainCommand(module), _level(level) {}

    void execute() override { route(ModularData::open(Modules::LEVEL).setModuleData(_level)); }

private:
    // Also only borrowed; the caller keeps the level alive until the command has run.
    const LevelFile& _level;
};

class CloseLevel final : public MainCommand {
public:
    using MainCommand::MainCommand;

    void execute() override {
        // The level's clock is purged before the close message is routed, so it is already cleared
        // when the level is taken down.
        main.levelClock.purge();
        route(ModularData::close(Modules::LEVEL));
    }
};

class ResumeLevel final : public MainCommand {
public:
    ResumeLevel(MainConfig& module, BoughtMoves moves) : MainCommand(module), _moves(moves) {}

    void execute() override { route(ModularData::forLogic(Logic::RESUME_GAME).setModuleData(_moves)); }

private:
    // Held by value, so the command does not depend on the caller's copy.
    BoughtMoves _moves;
};

class Unload final : public MainCommand {
public:
    using MainCommand::MainCommand;

    // The views must go before the textures that they draw with.
    void execute() override {
        route(ModularData::close(Modules::MAIN));
        route(ModularData::forLogic(Logic::UNLOAD_RESOURCE));
    }
};

} // namespace vavar::match3::direct
