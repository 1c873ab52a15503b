// Commands that play the open level.

#include "drive/Command.h"
#include "finger/BoardFinger.h"
#include "gamePrototype/modules/level/view/LevelMediator.h"

namespace vavar::drive {
namespace {

using namespace match3;

// Waiting through the driver also starts the game if it is not running yet.
BoardFinger fingerOnBoard(Driver& driver) {
    driver.runUntil([] { return LevelMediator::current() != nullptr; }, "no level is open");
    return BoardFinger(driver.phone());
}

// The braces guarantee that X is read before Y, which the arguments of an ordinary function call
// would not. Fractions are cut off, so 2.7 means cell 2.
CellPoint readCell(Arguments& arguments) {
    return {static_cast<int>(arguments.amount()), static_cast<int>(arguments.amount())};
}

void swapOnCell(Driver& driver, Arguments& arguments) {
    const CellPoint cell = readCell(arguments);
    const std::optional<Direction> direction = fromName<Direction>(arguments.word());
    if (!direction || !getOffset(*direction)) {
        // The words are checked before the finger is made, so a mistyped direction fails without
        // waiting for a level.
        throw Error("a swap goes left, right, top or bottom");
    }
    BoardFinger finger = fingerOnBoard(driver);
    finger.awaitTurn();
    finger.swipe({cell, *direction});
}

void cell(Driver& driver, Arguments& arguments) {
    const CellPoint place = readCell(arguments);
    BoardFinger finger = fingerOnBoard(driver);
    finger.awaitTurn();
    finger.tap(place);
}

void autoplay(Driver& driver, Arguments& arguments) {
    const std::optional<Bot::Style> style = fromName<Bot::Style>(arguments.empty() ? "greedy" : arguments.word());
    if (!style) {
        throw Error("the bots are greedy, random and worst");
    }
    // Infinity less one is still infinity, so without N only `playTurn` ends the loop. With N = 2
    // the test sees 2, 1 and 0, which allows two turns.
    double swapsLeft = arguments.empty() ? std::numeric_limits<double>::infinity() : arguments.amount();
    Bot bot(*style, driver.random().nextBits());
    BoardFinger finger = fingerOnBoard(driver);
    while (swapsLeft-- > 0 && finger.playTurn(bot)) {
        // Checking after each turn stops the bot soon after the game's first error, not at the end
        // of the level.
        driver.checkGame();
    }
    // The last swipe may have left the board in motion, and the next command should find it at
    // rest.
    finger.awaitTurn();
}

// The text before the first blank of each usage is the name that a script line is matched against.
constexpr Command COMMANDS[]{
    {"swap X Y DIRECTION", "waits for the board to rest, and swipes left, right, top or bottom on that cell",
     swapOnCell},
    {"cell X Y", "waits for the board to rest, and taps that cell", cell},
    {"autoplay [BOT [N]]", "a bot (greedy, random, worst) swipes until the level ends or the moves run out, or N times",
     autoplay},
};

} // namespace

std::span<const Command> boardCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
