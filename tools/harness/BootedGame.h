#pragma once

#include "game/Game.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "runtime/simulator/Simulator.h"

namespace vavar {

/// A player who has won every level before that one, with stars that vary, has seen every region up
/// to it, and holds full lives and plenty of money. `changes` are laid over that record.
[[nodiscard]] Value playerAtLevel(int level, const Value& changes = {});

/// How a `BootedGame` starts.
struct BootSettings {
    enum class Stop {
        /// Before the first frame.
        atLaunch,
        /// The controllers exist and no screen does: the quickest way to a dialog.
        atStartScreen,
        /// After "Play": on the map, or for a new player in the first level.
        inGame,
    };

    /// Absent for a new player.
    Value player = playerAtLevel(10);
    Stop stop = Stop::inGame;
    Size size = Simulator::DEFAULT_SIZE;
    /// With the sandbox's store, social network and server.
    bool online = false;
    /// Files that take the place of the package's, by address. Without bytes the file is missing.
    std::map<std::string, std::optional<std::string>> files;
    std::function<void(SystemController::Services&)> adjustServices;
};

/// The real game on a simulated phone with a storage folder of its own, for tests and tools.
/// Names are those that `drive` knows. What does not come about throws.
class BootedGame {
public:
    explicit BootedGame(const BootSettings& settings = {});
    ~BootedGame();

    [[nodiscard]] Simulator& phone() { return _phone; }
    [[nodiscard]] SystemController& system() const { return *SystemController::current(); }
    [[nodiscard]] GameController& game() const { return *GameController::current(); }
    [[nodiscard]] WorldData& world() const { return *system().worldData(); }
    [[nodiscard]] UserData& player() const { return *system().player(); }
    [[nodiscard]] UserLevelData* level(int number) const;
    [[nodiscard]] int cash() const;
    /// The player's record in the state file; absent if there is none.
    [[nodiscard]] Value saved() const;

    void run(Seconds time) { _phone.run(time); }
    void until(std::string_view name);
    void gone(std::string_view name);
    void tap(std::string_view name);
    [[nodiscard]] bool shows(std::string_view name);
    /// The texts of the foremost element of that name, joined by blanks.
    [[nodiscard]] std::string textOf(std::string_view name);

    /// Connects to the sandbox's social network, from the start screen or the map.
    void connect();
    /// Ends the run, and leaves the storage folder to be looked at.
    void quit() { _game.reset(); }

private:
    /// Removed with all that it holds.
    struct Scratch {
        Scratch();
        ~Scratch();
        std::filesystem::path path;
    };

    void runUntil(const std::function<bool()>& condition, const std::string& complaint);

    Scratch _scratch;
    Simulator _phone;
    std::optional<Game> _game;
};

} // namespace vavar
