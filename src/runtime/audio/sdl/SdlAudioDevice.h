#pragma once

#include "runtime/audio/AudioDevice.h"

namespace vavar {

/// The machine's sound through SDL_mixer, which opens with the first sound. Where there is none, it
/// gives a silent device.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace vavar
