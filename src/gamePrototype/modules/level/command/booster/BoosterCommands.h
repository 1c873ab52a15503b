#pragma once

#include "gamePrototype/modules/level/command/LevelCommand.h"

namespace vavar::match3::board {

/// Base of the boosters. None acts on a disabled board, wakes the spiders or wears its neighbours.
class BoosterCommand : public LevelCommand {
public:
    using LevelCommand::LevelCommand;

    void execute() final;

protected:
    /// The booster is going to change the board.
    void takeEffect();
    void spend(std::string_view ident);
    /// Drops the selection and puts the booster down.
    void endRegime();
};

/// Raises the counter of every goal gem and coloured goal colorer.
class AddCounter final : public BoosterCommand {
public:
    using BoosterCommand::BoosterCommand;

private:
    void levelExecute() override;

    [[nodiscard]] LogItemStore addCounterTargets();
};

/// Hits one cell: a layer, a grade or the item itself.
class RemoveItem final : public BoosterCommand {
public:
    using BoosterCommand::BoosterCommand;

private:
    void levelExecute() override;

    struct NextStep {
        Seconds delay;
        std::string_view step;
    };

    /// Nothing if there was nothing to hit.
    [[nodiscard]] std::optional<NextStep> hit(Cell& cell);
    [[nodiscard]] NextStep hitLayer(Cell& cell);

    LogItemStore _dust;
};

/// Removes every gem, or every colorer, of the tapped one's colour.
class Magnit final : public BoosterCommand {
public:
    using BoosterCommand::BoosterCommand;

private:
    void levelExecute() override;
};

/// Gives five more moves. The board stays enabled.
class AddTurns final : public BoosterCommand {
public:
    using BoosterCommand::BoosterCommand;

private:
    void levelExecute() override;
};

/// Clears a row, at no cost.
class RemoveLine final : public BoosterCommand {
public:
    using BoosterCommand::BoosterCommand;

private:
    void levelExecute() override;
};

} // namespace vavar::match3::board
