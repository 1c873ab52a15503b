#pragma once

#include "runtime/audio/AudioDevice.h"

namespace vavar {

/// Opens the machine's sound through SDL_mixer. Where there is none, it gives a silent device.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace vavar
