#pragma once

#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

constexpr std::string_view SANDBOX_SHEET = "sandboxSheet";
constexpr std::string_view PRELOADER = "preloader";

/// What the player faces: the sandbox's sheet, the preloader, the top dialog's key or the top
/// screen's name. Empty if there is none of them.
[[nodiscard]] std::string whereabouts(Simulator& phone);

/// True while a board is on the stage and takes a move.
[[nodiscard]] bool isPlayersTurn();

} // namespace vavar::drive
