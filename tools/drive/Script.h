#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vavar::drive {

/// The lines of a script. Standard input, named "-", is read only as far as it is run, so that a
/// program can write each line after seeing what the last one printed.
class Script {
public:
    /// Goes on after the lines that have been run already. Throws if the file cannot be read.
    Script(const std::filesystem::path& file, int linesDone);

    [[nodiscard]] std::optional<std::string> nextLine();
    /// The number of the line that was read last.
    [[nodiscard]] int lineNumber() const { return _lineNumber; }
    /// False if it is certain that no later line is that command.
    [[nodiscard]] bool mayStillRun(std::string_view command) const;

private:
    std::optional<std::vector<std::string>> _lines;
    int _lineNumber;
};

} // namespace vavar::drive
