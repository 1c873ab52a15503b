#include "runtime/audio/sdl/MixerVoices.h"

#include "runtime/base/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace vavar {
namespace {

constexpr Milliseconds POLL_PERIOD = 20;
constexpr int FULL_SIDE = 255;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

Uint8 sideVolume(double panTowards) {
    return static_cast<Uint8>(std::lround(std::min(1 + panTowards, 1.0) * FULL_SIDE));
}

} // namespace

MixerVoice::MixerVoice(Callback<> onEnd) : _onEnd(std::move(onEnd)) {
    listen();
}

// A paused sound cannot end, so the loop need not wake up for it.
void MixerVoice::setSuspended(bool suspended) {
    pause(suspended);
    if (suspended) {
        _pollTimer.cancel();
    } else {
        listen();
    }
}

void MixerVoice::listen() {
    _pollTimer = Scheduler::current().every(POLL_PERIOD, {this, &MixerVoice::poll});
}

void MixerVoice::poll() {
    if (!isPlaying()) {
        const Callback<> onEnd = _onEnd;
        onEnd();
    }
}

EffectVoice::EffectVoice(std::shared_ptr<Mix_Chunk> samples, int channel, int repetitions, SoundTransform transform,
                         Callback<> onEnd)
    : MixerVoice(std::move(onEnd)), _samples(std::move(samples)), _channel(channel) {
    setTransform(transform);
    Mix_PlayChannel(_channel, _samples.get(), repetitions - 1);
}

EffectVoice::~EffectVoice() {
    Mix_HaltChannel(_channel);
}

void EffectVoice::setTransform(SoundTransform transform) {
    Mix_Volume(_channel, mixerVolume(transform.volume));
    Mix_SetPanning(_channel, sideVolume(-transform.pan), sideVolume(transform.pan));
}

bool EffectVoice::isPlaying() const {
    return Mix_Playing(_channel) != 0;
}

void EffectVoice::pause(bool paused) {
    if (paused) {
        Mix_Pause(_channel);
    } else {
        Mix_Resume(_channel);
    }
}

StreamVoice::StreamVoice(Mix_Music* music, int repetitions, SoundTransform transform, Callback<> onEnd)
    : MixerVoice(std::move(onEnd)), _music(music) {
    setTransform(transform);
    Mix_PlayMusic(_music, repetitions);
}

StreamVoice::~StreamVoice() {
    Mix_FreeMusic(_music);
}

void StreamVoice::setTransform(SoundTransform transform) {
    Mix_VolumeMusic(mixerVolume(transform.volume));
}

bool StreamVoice::isPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void StreamVoice::pause(bool paused) {
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

} // namespace vavar
