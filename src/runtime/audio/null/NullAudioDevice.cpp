/*
 * Plays sounds without output: each voice is just a timer that calls onEnd after a set length, so
 * channels still complete in order and on the scheduler's clock.
 */
#include "runtime/audio/null/NullAudioDevice.h"

#include "runtime/base/Scheduler.h"

namespace vavar {
namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(Milliseconds length, Callback<> onEnd) { _end = Scheduler::current().after(length, std::move(onEnd)); }

    void setTransform(SoundTransform) override {}

private:
    Timer _end;
};

} // namespace

std::unique_ptr<Voice> NullAudioDevice::silentVoice(const Sound& sound, int repetitions, Callback<> onEnd) {
    // The real duration is not looked up; a sound gets one of two fixed lengths, and three
    // repetitions take three times that.
    const Milliseconds length = sound.isStreamed() ? STREAM_LENGTH : EFFECT_LENGTH;
    return std::make_unique<SilentVoice>(length * repetitions, std::move(onEnd));
}

Result<std::unique_ptr<Voice>> NullAudioDevice::startVoice(Sound& sound, int repetitions, SoundTransform,
                                                           Callback<> onEnd) {
    return {silentVoice(sound, repetitions, std::move(onEnd))};
}

} // namespace vavar
