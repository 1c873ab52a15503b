#pragma once

#include "runtime/audio/AudioDevice.h"
#include "runtime/base/Clock.h"

namespace vavar {

/// A machine with no sound. Nothing is decoded: each sound takes a usual length of time on the
/// scheduler's clock, and then completes.
class NullAudioDevice final : public AudioDevice {
public:
    static constexpr Milliseconds EFFECT_LENGTH = 500;
    static constexpr Milliseconds STREAM_LENGTH = 60'000;

    /// What this device plays, for a device that finds it cannot sound after all.
    [[nodiscard]] static std::unique_ptr<Voice> silentVoice(const Sound& sound, int repetitions, Callback<> onEnd);

protected:
    Result<std::unique_ptr<Voice>> startVoice(Sound& sound, int repetitions, SoundTransform transform,
                                              Callback<> onEnd) override;
};

} // namespace vavar
