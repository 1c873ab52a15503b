/*
 * Sends each line to standard error, unless this thread is capturing, and then to the thread's own
 * signal, through which a LogCapture collects it.
 */
#include "runtime/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdlib>

namespace vavar {
namespace {

// A count rather than a flag, so captures may nest: the console stays quiet until the last one on
// this thread ends.
thread_local int captures = 0;

spdlog::logger makeConsole() {
    spdlog::logger logger("vavar", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    const char* wanted = std::getenv("VAVAR_LOG");
    logger.set_level(wanted && std::string_view(wanted) == "debug" ? spdlog::level::debug : spdlog::level::warn);
    logger.set_pattern("[%l] %v");
    return logger;
}

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    // Built on the first call, so VAVAR_LOG is read once and later changes have no effect.
    static spdlog::logger console = makeConsole();
    // Indexed by LogLevel, so the order must match that enum.
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    if (captures == 0) {
        console.log(LEVELS.at(static_cast<std::size_t>(level)), line);
    }
    loggedLines().dispatch(level, line);
}

Signal<LogLevel, std::string_view>& loggedLines() {
    thread_local Signal<LogLevel, std::string_view> signal;
    return signal;
}

LogCapture::LogCapture() {
    ++captures;
    const Owner* owner = this;
    loggedLines().add({owner, [this](LogLevel, std::string_view line) { _lines.emplace_back(line); }});
}

LogCapture::~LogCapture() {
    --captures;
}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace vavar
