/*
 * Finds the command that a script line names, runs it with the remaining words and then checks
 * both the game and the line for errors. The same table of families serves the lookup and the help
 * text.
 */
#include "drive/Command.h"

#include "runtime/base/Strings.h"

namespace vavar::drive {
namespace {

// The order here is the order of the help, and if two commands shared a name the earlier family
// would win.
constexpr std::array FAMILIES{inputCommands,  mapCommands,   boardCommands,  enduranceCommands,
                              screenCommands, stateCommands, sandboxCommands};

const Command& commandNamed(std::string_view name) {
    for (const auto family : FAMILIES) {
        for (const Command& command : family()) {
            if (command.name() == name) {
                return command;
            }
        }
    }
    throw Error("there is no such command (--help lists them)");
}

} // namespace

void runLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.empty() || trim(line).starts_with('#')) {
        return;
    }
    const Command& command = commandNamed(arguments.word());
    try {
        command.run(driver, arguments);
    } catch (const Error&) {
        // An error in the game is the likelier cause, so it is the one to report.
        driver.checkGame();
        // This is reached only if the game has no error of its own, and passes the command's error
        // on unchanged.
        throw;
    }
    driver.checkGame();
    // Only the command knows how many words it takes, so what is left over shows after it has run.
    // Its effects stand even if this throws.
    if (!arguments.empty()) {
        throw Error(fmt::format("too many arguments for '{}'", command.usage));
    }
}

std::string describeCommands() {
    std::string text = "Commands, one to a line:\n";
    for (const auto family : FAMILIES) {
        for (const Command& command : family()) {
            text += fmt::format("  {:<28}{}\n", command.usage, command.help);
        }
    }
    return text;
}

} // namespace vavar::drive
