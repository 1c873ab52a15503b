#pragma once

#include "runtime/base/Random.h"
#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

/// Does one thing that a restless player might. Many taps aim at named elements, since blind ones
/// would seldom get past a dialog.
void actAtRandom(Simulator& phone, Random& random);

} // namespace vavar::drive
