/*
 * Hands out a script line by line, either from a file held in memory or straight from standard
 * input. The line number is both the count of lines read and the index of the next one, which is
 * how a new process goes on where the last one stopped.
 */
#include "drive/Script.h"

#include "runtime/base/Strings.h"
#include "runtime/io/Files.h"

#include <cstdio>
#include <iostream>
#include <ranges>

namespace vavar::drive {

Script::Script(const std::filesystem::path& file, int linesDone) : _lineNumber(linesDone) {
    // From standard input the lines already run are gone, so linesDone merely carries the count
    // on.
    if (file == "-") {
        // Nothing is read ahead, since a new process may take over the rest.
        std::setvbuf(stdin, nullptr, _IONBF, 0);
    } else {
        _lines = split(*readFile(file), "\n");
    }
}

std::optional<std::string> Script::nextLine() {
    std::string line;
    if (_lines && _lineNumber < std::ssize(*_lines)) {
        line = (*_lines)[_lineNumber];
    } else if (_lines || !std::getline(std::cin, line)) {
        return std::nullopt;
    }
    ++_lineNumber;
    return std::string(trim(line));
}

// From standard input the answer is true, as later lines are unknown. In a file any remaining line
// with this beginning counts.
bool Script::mayStillRun(std::string_view command) const {
    const auto isCommand = [&](const std::string& line) { return trim(line).starts_with(command); };
    return !_lines || std::ranges::any_of(*_lines | std::views::drop(_lineNumber), isCommand);
}

} // namespace vavar::drive
