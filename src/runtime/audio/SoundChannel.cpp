/*
 * Runs one playing of a sound from start to stop. start makes a voice at once or, while the sound
 * is still loading, waits for loadEnded and is then run again by onStreamLoaded. Both the end of
 * the voice and a late failure lead to complete, which stops the channel before it tells its
 * listeners.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/base/Log.h"

#include <algorithm>
#include <cmath>

namespace vavar {
namespace {

double within(double value, double lowest, double highest) {
    // std::clamp would let NaN through; here it becomes 0, which is silence for a volume and the
    // centre for a pan.
    return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

} // namespace

SoundChannel::SoundChannel(AudioDevice& device, Sound& sound, int repetitions, SoundTransform transform)
    : _device(&device), _sound(&sound), _repetitions(std::max(repetitions, 1)), _transform(transform) {}

void SoundChannel::setTransform(SoundTransform transform) {
    _transform = transform;
    if (_voice) {
        _voice->setTransform(heardTransform());
    }
}

void SoundChannel::stop() {
    cancelCallbacks();
    _voice.reset();
    // The exchange makes a second stop find no device and do nothing more.
    if (AudioDevice* device = std::exchange(_device, nullptr)) {
        device->forget(*this);
    }
}

Result<void> SoundChannel::start() {
    if (_sound->state() == Sound::State::failed) {
        return Failure{"The sound could not be loaded"};
    }
    if (_sound->state() == Sound::State::loading) {
        _sound->loadEnded().addOnce({this, &SoundChannel::onStreamLoaded});
        return {};
    }
    auto voice = _device->startVoice(*_sound, _repetitions, heardTransform(), {this, &SoundChannel::complete});
    if (!voice) {
        return voice.failure();
    }
    _voice = std::move(*voice);
    // A voice begun while the device is suspended missed the call that suspended the others.
    if (_device->isSuspended()) {
        _voice->setSuspended(true);
    }
    return {};
}

void SoundChannel::setSuspended(bool suspended) {
    if (_voice) {
        _voice->setSuspended(suspended);
    }
}

void SoundChannel::onStreamLoaded() {
    if (const auto started = start(); !started) {
        logDebug("{}", started.error());
        complete();
    }
}

void SoundChannel::complete() {
    stop();
    _completed.dispatch();
}

SoundTransform SoundChannel::heardTransform() const {
    // Needs _device, so it is called only while starting or while a voice exists. A volume of 0.8
    // under a master volume of 1.5 gives 1.2 and is heard as 1.
    return {within(_transform.volume * _device->masterVolume(), 0, 1), within(_transform.pan, -1, 1)};
}

} // namespace vavar
