#pragma once

#include "runtime/base/Random.h"
#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

/// Does one thing that a restless player might. Many taps aim at buttons and many swipes make a
/// match, since blind ones would seldom get past a dialog or to the end of a level.
void actAtRandom(Simulator& phone, Random& random);

} // namespace vavar::drive
