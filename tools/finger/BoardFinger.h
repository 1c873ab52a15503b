#pragma once

#include "bot/Bot.h"
#include "runtime/simulator/Simulator.h"

namespace vavar::match3 {

/// Plays whichever board is on a simulator's stage, through real touches. It throws if there is
/// no board, or if something covers the cell that it is to touch.
class BoardFinger {
public:
    explicit BoardFinger(Simulator& phone) : _phone(phone) {}

    /// The middle of a cell, in the window's pixels.
    [[nodiscard]] Point placeOf(CellPoint cell) const;
    void tap(CellPoint cell);
    void swipe(Swap swap);

    /// Lets time pass until the board takes a move, and gives true, or until the level has ended.
    bool awaitTurn();
    /// Makes the bot's next swap; false if the level has ended instead.
    bool playTurn(Bot& bot);

private:
    [[nodiscard]] Point reach(CellPoint cell) const;

    Simulator& _phone;
};

} // namespace vavar::match3
