#pragma once

#include "gamePrototype/modules/main/logic/LogicCommand.h"

// Selecting a booster and putting it down again.
namespace vavar::match3::logic {

class RegimeCommand : public LogicCommand {
public:
    using LogicCommand::LogicCommand;

protected:
    /// Selects the regime, or ends it if it is the selected one.
    void toggle(Regime requested);
    void announce(std::string_view eventType, std::string_view boosterIdent);
    void updateBoard();
};

/// A booster button was pressed; the message names its regime.
class ChangeRegime final : public RegimeCommand {
public:
    using RegimeCommand::RegimeCommand;
    void execute() override { toggle(fromName<Regime>(message.type).value_or(Regime::NONE)); }
};

/// A booster was bought; the message names its ident.
class ChangeRegimeWithData final : public RegimeCommand {
public:
    using RegimeCommand::RegimeCommand;
    void execute() override { toggle(Boosters::GetRegtimeFromID(message.type)); }
};

class BoosterCancel final : public RegimeCommand {
public:
    using RegimeCommand::RegimeCommand;
    void execute() override;
};

} // namespace vavar::match3::logic
