#pragma once

#include "drive/Arguments.h"
#include "drive/Driver.h"

namespace vavar::drive {

/// One word of the script language. A command fails by throwing an `Error`.
struct Command {
    /// Begins with the command's name.
    std::string_view usage;
    std::string_view help;
    void (*run)(Driver& driver, Arguments& arguments);

    [[nodiscard]] std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// Each family has a file of its own, and is listed in Command.cpp.
[[nodiscard]] std::span<const Command> boardCommands();
[[nodiscard]] std::span<const Command> enduranceCommands();
[[nodiscard]] std::span<const Command> inputCommands();
[[nodiscard]] std::span<const Command> sandboxCommands();
[[nodiscard]] std::span<const Command> mapCommands();
[[nodiscard]] std::span<const Command> screenCommands();
[[nodiscard]] std::span<const Command> stateCommands();

/// Runs one line of a script. Blank lines and those that begin with "#" do nothing.
void runLine(Driver& driver, std::string_view line);
[[nodiscard]] std::string describeCommands();

} // namespace vavar::drive
