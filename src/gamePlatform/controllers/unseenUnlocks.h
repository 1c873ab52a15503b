#pragma once

namespace vavar {

class SystemController;

/// Opens, queued, the dialog of each unlock that credited wins have brought and the player has not
/// been shown, in the order noted, and forgets them in a save. The level screen calls it as a won
/// play closes, and the map at the start, for a win whose play-out the game did not live to end.
void showUnseenUnlocks(SystemController& system);

} // namespace vavar
