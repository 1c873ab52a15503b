#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vavar {

/// The lines that were entered in the console, newest first and each once, kept across runs.
class ConsoleHistory {
public:
    ConsoleHistory();

    void add(const std::string& line);
    /// Moves that many lines into the past, as far as there are any, and gives the line there.
    [[nodiscard]] std::optional<std::string> step(int distance);

private:
    static constexpr int NOWHERE = -1;

    std::vector<std::string> _lines;
    int _position = NOWHERE;
};

} // namespace vavar
