#pragma once

#include "drive/FrameStats.h"
#include "game/Game.h"
#include "runtime/base/Random.h"
#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

struct DriveOptions {
    GameOptions game;
    std::uint64_t seed = 1;
    Milliseconds now = VirtualClock::DEFAULT_START;
    /// Where the files that a script names are looked for.
    std::filesystem::path scriptFolder;
};

/// The game under a script's control. It starts when a command first needs it, so that the lines
/// before that can prepare its saved state.
class Driver final : public Owner {
public:
    explicit Driver(DriveOptions options);

    [[nodiscard]] const DriveOptions& options() const { return _options; }
    void setPackage(std::filesystem::path package) { _options.game.package = std::move(package); }
    [[nodiscard]] FrameStats& stats() { return _stats; }
    /// For the commands' own choices; the game never draws from it.
    [[nodiscard]] Random& random() { return _random; }

    /// The phone, with the game running on it.
    [[nodiscard]] Simulator& phone();
    [[nodiscard]] bool hasStarted() const { return _game.has_value(); }
    void setRasterising(bool rasterising) { _simulator.setRasterising(rasterising); }

    /// Runs frames until the condition holds, and throws the complaint after 60 game seconds.
    void runUntil(const std::function<bool()>& condition, std::string_view complaint);
    /// Throws the first error that the game has reported.
    void checkGame() const;
    /// Closes the game as its window's button would, and throws unless it ends as it must.
    void quit();

    /// Asks for the rest of the script to be run by a new process, with these options added.
    void relaunch(std::vector<std::string> addedOptions, Seconds later = 0);
    [[nodiscard]] const std::optional<std::vector<std::string>>& relaunchOptions() const { return _relaunchOptions; }

private:
    void onUncaughtError(const std::exception& error);

    DriveOptions _options;
    Random _random;
    FrameStats _stats;
    std::optional<std::string> _gameError;
    std::optional<std::vector<std::string>> _relaunchOptions;
    Simulator _simulator;
    std::optional<Game> _game;
};

} // namespace vavar::drive
