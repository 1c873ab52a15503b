#pragma once

#include "harness/BootedGame.h"

#include <span>

namespace vavar {

/// One dialog or screen with sample data. Each gets a game of its own.
struct Exhibit {
    std::string_view name;
    /// Brings it onto the screen.
    void (*show)(BootedGame& game) = nullptr;
    /// Changes how the game starts; by default it is on the map, with a player at level 10.
    void (*prepare)(BootSettings& settings) = nullptr;
};

/// Starts the game with the network, for exhibits that show the sandbox's services.
inline void goOnline(BootSettings& settings) {
    settings.online = true;
}

// Each family has a file of its own, and is listed in Screens.cpp.

[[nodiscard]] std::span<const Exhibit> bankExhibits();
[[nodiscard]] std::span<const Exhibit> mapExhibits();
[[nodiscard]] std::span<const Exhibit> friendsExhibits();
[[nodiscard]] std::span<const Exhibit> startExhibits();
[[nodiscard]] std::span<const Exhibit> hudExhibits();
[[nodiscard]] std::span<const Exhibit> levelExhibits();
[[nodiscard]] std::span<const Exhibit> journeyExhibits();

} // namespace vavar
