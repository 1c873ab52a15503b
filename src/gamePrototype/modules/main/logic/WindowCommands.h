#pragma once

#include "gamePrototype/modules/main/logic/LogicCommand.h"

// The buttons of the module's own editor and result windows. In this game the platform's dialogs
// take their place, so those modules never open.
namespace vavar::match3::logic {

template <Modules Window>
class CloseWindow final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override { action(ModularData::close(Window)); }
};

using TestGame = CloseWindow<Modules::EDITOR>;
using SendLevel = CloseWindow<Modules::EDITOR>;
using SuccessClose = CloseWindow<Modules::SUCCESS_WIN>;
using SuccessContinue = CloseWindow<Modules::SUCCESS_WIN>;
using RetryLevel = CloseWindow<Modules::LOSE_WIN>;
using LoseClose = CloseWindow<Modules::LOSE_WIN>;

} // namespace vavar::match3::logic
