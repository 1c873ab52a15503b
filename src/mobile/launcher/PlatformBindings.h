#pragma once

#include "gamePlatform/controllers/IGameParts.h"

namespace vavar {

// The one place that names the platform's dialogs, screens and UI elements. The game's own are in
// game/GameBindings.h.

void bindPlatformDialogs();

/// What the root controller registers and starts as start-up goes on.
[[nodiscard]] Ref<IGameParts> makePlatformParts();
/// Ends the match-3 module and whatever else of those parts lasts for the whole run.
void releasePlatformParts();

} // namespace vavar
