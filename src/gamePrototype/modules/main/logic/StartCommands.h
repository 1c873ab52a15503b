#pragma once

#include "gamePrototype/modules/main/logic/LogicCommand.h"

namespace vavar::match3::logic {

/// Loads the module's files, applies its configuration and has the facade say "complete".
class LoadResource final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

class UnLoadResource final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

/// Reads the level file and starts the session, before any of the level's modules opens.
class StartLevel final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;

private:
    void easeForPlayer(BalanceLevel& level);
    void startSession(const BalanceLevel& level);
};

} // namespace vavar::match3::logic
