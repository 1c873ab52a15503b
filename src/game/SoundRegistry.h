#pragma once

namespace vavar {

/// Tells the sound manager of every effect, jingle and piece of music. Needs the loaded assets.
void initSounds();

} // namespace vavar
