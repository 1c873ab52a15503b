#include "game/Game.h"
#include "runtime/app/Host.h"
#include "runtime/base/Random.h"
#include "runtime/base/Scheduler.h"
#include "runtime/sdl/SdlWindow.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace vavar {
namespace {

void play(const GameOptions& options) {
    Random::shared() = Random(Random::freshSeed());
    const SystemClock clock;
    Scheduler scheduler(clock);
    SdlWindow window(Game::TITLE, options.size);
    window.setIcon(Game::icon());

    Host host(window);
    const Game game(host, options, Game::Mode::live);
    host.run();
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
