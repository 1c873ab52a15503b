/*
 * Keeps the list of playing channels and applies volume and suspension to them. play adds a
 * channel once it has started, and a channel takes itself off through forget when it stops.
 */
#include "runtime/audio/AudioDevice.h"

#include "runtime/audio/null/NullAudioDevice.h"

namespace vavar {

AudioDevice& AudioDevice::current() {
    if (!installed()) {
        thread_local NullAudioDevice silence;
        return silence;
    }
    return *installed();
}

Result<Ref<SoundChannel>> AudioDevice::play(Sound& sound, int repetitions, SoundTransform transform) {
    if (_channels.size() >= MOST_CHANNELS) {
        return Failure{"No sound channel is free"};
    }
    const auto channel = make<SoundChannel>(*this, sound, repetitions, transform);
    if (const auto started = channel->start(); !started) {
        return started.failure();
    }
    // Reached only after a successful start, so a failed channel never takes up one of the 32
    // places.
    _channels.push_back(channel);
    return channel;
}

void AudioDevice::stopAll() {
    // Each stop calls forget, which erases from _channels; taking the list out first keeps that
    // from disturbing the loop.
    for (const auto& channel : std::exchange(_channels, {})) {
        channel->stop();
    }
}

void AudioDevice::setMasterVolume(double volume) {
    _masterVolume = volume;
    for (const auto& channel : _channels) {
        // Setting a channel's own transform again makes it multiply by the new master volume.
        channel->setTransform(channel->transform());
    }
}

void AudioDevice::setSuspended(bool suspended) {
    if (std::exchange(_suspended, suspended) != suspended) {
        for (const auto& channel : _channels) {
            channel->setSuspended(suspended);
        }
    }
}

void AudioDevice::forget(const SoundChannel& channel) {
    std::erase_if(_channels, [&](const auto& kept) { return kept.get() == &channel; });
}

} // namespace vavar
