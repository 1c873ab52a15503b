#include "game/Game.h"
#include "runtime/app/Host.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/sdl/SdlWindow.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace vavar {
namespace {

/// Once the loop has ended on a close, what is left may take this long: with the host's grace, the
/// game is gone within two seconds of the close, as a phone's system expects.
constexpr auto LEAVING_TIME = std::chrono::milliseconds(700);

/// A worker that still reads an answer, or any other thread, is not waited for beyond that: what
/// the player had was written as the close began, and a save cut short leaves the one before it.
void endProcessAfter(std::chrono::milliseconds wait) {
    try {
        std::thread([wait] {
            std::this_thread::sleep_for(wait);
            constexpr std::string_view LINE = "vavarurira: still closing, and ends without waiting any longer\n";
            std::ignore = ::write(STDERR_FILENO, LINE.data(), LINE.size());
            std::_Exit(EXIT_SUCCESS);
        }).detach();
    } catch (const std::system_error&) {
        // With no thread to spare, the close takes what it takes.
    }
}

void play(const GameOptions& options) {
    Random::shared() = Random(Random::freshSeed());
    const SystemClock clock;
    Scheduler scheduler(clock);
    SdlWindow window(Game::TITLE, options.size);
    window.setIcon(Game::icon());

    Host host(window);
    const Game game(host, options, Game::Mode::live);
    host.run();
    if (host.isClosing() && !host.fatalError()) {
        endProcessAfter(LEAVING_TIME);
    }
    if (host.fatalError()) {
        throw FatalError(*host.fatalError());
    }
}

} // namespace
} // namespace vavar

int main(int argc, char** argv) {
    try {
        vavar::GameOptions options;
        CLI::App commandLine("Vavar Urira, a match-3 game.", "vavarurira");
        options.addTo(commandLine);
        CLI11_PARSE(commandLine, argc, argv);
        vavar::play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vavarurira: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
