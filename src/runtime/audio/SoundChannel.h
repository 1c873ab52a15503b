#pragma once

#include "runtime/audio/Sound.h"
#include "runtime/audio/Voice.h"

namespace vavar {

class AudioDevice;

/// One playing of a sound, made by `AudioDevice::play`. It plays on whether or not it is held.
class SoundChannel final : public Object {
public:
    SoundChannel(AudioDevice& device, Sound& sound, int repetitions, SoundTransform transform);

    [[nodiscard]] Sound& sound() const { return *_sound; }
    [[nodiscard]] int repetitions() const { return _repetitions; }

    [[nodiscard]] SoundTransform transform() const { return _transform; }
    void setTransform(SoundTransform transform);

    /// Ends the sound without `completed`.
    void stop();

    /// Tells, on the main thread, that the last repetition is over or that the stream has failed.
    [[nodiscard]] Signal<>& completed() { return _completed; }

private:
    friend class AudioDevice;

    Result<void> start();
    void setSuspended(bool suspended);
    void onStreamLoaded();
    void complete();
    [[nodiscard]] SoundTransform heardTransform() const;

    /// Null once the sound has ended.
    AudioDevice* _device;
    Ref<Sound> _sound;
    int _repetitions;
    SoundTransform _transform;
    std::unique_ptr<Voice> _voice;
    Signal<> _completed;
};

} // namespace vavar
