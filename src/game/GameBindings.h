#pragma once

namespace vavar {

// The one place that names the classes which this game puts in place of the platform's, or beside them.

void bindGameDialogs();
void registerGameUIConstructors();
void registerMapElements();
/// Prepares the level screen, once the application root has its layers.
void installLevelScreen();

} // namespace vavar
