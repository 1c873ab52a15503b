#pragma once

#include "runtime/app/Window.h"

union SDL_Event;

namespace vavar {

/// Adds what an SDL event means to the game, if anything. The left mouse button is a finger, and
/// moves that follow each other become one.
void addInputOf(const SDL_Event& event, Size window, std::vector<WindowInput>& inputs);

} // namespace vavar
