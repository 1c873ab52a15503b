#pragma once

#include "gamePrototype/modules/main/logic/LogicCommand.h"

// The rules of a running level: each applies one report of the board to the session.
namespace vavar::match3::logic {

class LevelMove final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

/// Adds points, and has each new star fly from the board to the level frame.
class LevelScore final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;

private:
    void showStar(int star, Seconds delay);
};

/// Credits cleared cells and collected ingredients.
class LevelTask final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

/// Credits removed items.
class LevelTaskMonster final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

class LevelEnabled final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

/// The board is quiet: the level goes on, enters the super phase, is won or has run out of moves.
class LevelSilence final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;

private:
    void finish(bool won);
};

class AddTurnsLevel final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

/// Goes on with bought moves.
class ResumeLevel final : public LogicCommand {
public:
    using LogicCommand::LogicCommand;
    void execute() override;
};

} // namespace vavar::match3::logic
