#pragma once

namespace vavar {

class SystemController;

// The two presents of the web build. On a phone neither function does anything.

/// For the first win of a new player.
void giveNewcomerGift(SystemController& system);

/// For a player who has no lives left, and only the first time.
void giveNoLivesGiftIfDue(SystemController& system);

} // namespace vavar
