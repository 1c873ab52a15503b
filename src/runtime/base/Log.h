#pragma once

#include "runtime/base/Signal.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace vavar {

enum class LogLevel { debug, warning, error };

/// Writes one line to the debug log. Warnings and errors also go to standard error; debug lines
/// do so only when the environment sets VAVAR_LOG=debug.
void writeLog(LogLevel level, std::string_view line);

/// Hears every line that this thread logs.
Signal<LogLevel, std::string_view>& loggedLines();

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects this thread's log for as long as it lives, and keeps it off standard error.
class LogCapture final : private Owner {
public:
    LogCapture();
    ~LogCapture() override;

    [[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }
    [[nodiscard]] bool contains(std::string_view text) const;

private:
    std::vector<std::string> _lines;
};

} // namespace vavar
