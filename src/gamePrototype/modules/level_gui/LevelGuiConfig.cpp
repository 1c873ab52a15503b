/*
 * Binds the HUD module's bus events to commands, and most of those commands turn a request into a
 * logic message sent through action(). Data for the model comes the other way: one command type
 * applies it at startup and again on each UPDATE_MODULE event.
 */
#include "gamePrototype/modules/level_gui/LevelGuiConfig.h"

#include "gamePrototype/ProjectRoot.h"
#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/level_gui/LevelGuiEvent.h"

namespace vavar::match3 {
namespace {

using StartupCommand = ApplyModuleData<LevelGuiConfig>;
using UpdateCommand = ApplyModuleData<LevelGuiConfig>;

class UseBooster final : public BaseCommand {
public:
    // Keeps a reference to the event, which must therefore outlive the command.
    UseBooster(LevelGuiConfig& hud, const LevelGuiApiEvent& event) : BaseCommand(hud), _event(event) {}

    void execute() override {
        action(ModularData::forLogic(Logic::CHANGE_REGIME).setEnabled(_event.enabled).setType(nameOf(_event.value)));
    }

private:
    const LevelGuiApiEvent& _event;
};

class CloseCommand final : public BaseCommand {
public:
    using BaseCommand::BaseCommand;

    void execute() override {
        // The booster is cancelled first, while the level is still there to handle it, and only
        // then is the platform told of the close.
        action(ModularData::forLogic(Logic::BOOSTER_CANCEL));
        context.root().closeButtonClick();
    }
};

class CloseEditorCommand final : public BaseCommand {
public:
    using BaseCommand::BaseCommand;

    void execute() override {
        action(ModularData::forLogic(Logic::BOOSTER_CANCEL));
        action(ModularData::forLogic(Logic::LOSE_CLOSE));
    }
};

/// Leaving a level is the platform's business.
class LevelExit final : public BaseCommand {
public:
    using BaseCommand::BaseCommand;

    void execute() override {}
};

} // namespace

void LevelGuiConfig::initialize() {
    // Both types run the same command, so a BUMP_TARGET event also changes the regime, using its
    // own value and enabled flag.
    mapCommand<UseBooster, LevelGuiApiEvent>(*this, LevelGuiApiEvent::BOOSTER_SELECT);
    mapCommand<UseBooster, LevelGuiApiEvent>(*this, LevelGuiApiEvent::BUMP_TARGET);
    mapCommand<LevelExit, LevelGuiApiEvent>(*this, LevelGuiApiEvent::EXIT);
    mapCommand<CloseCommand, LevelGuiApiEvent>(*this, LevelGuiApiEvent::CLOSE);
    mapCommand<CloseEditorCommand, LevelGuiApiEvent>(*this, LevelGuiApiEvent::CLOSE_EDITOR);
    mapCommand<UpdateCommand, ModularEvent>(*this, ModularEvent::UPDATE_MODULE);
}

void LevelGuiConfig::runStartupCommand() {
    StartupCommand(*this).execute();
}

} // namespace vavar::match3
