#pragma once

#include "drive/Driver.h"

namespace vavar::drive {

/// Plays on through the real interface until the player has won that level, and is back on the
/// map. The greedy bot swipes, and whatever it takes to go on is bought: moves, lives and gates.
/// Throws if it gets no further.
void travelThrough(Driver& driver, int level);

} // namespace vavar::drive
