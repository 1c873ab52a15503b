/*
 * Plays sounds on mixer channels or on the mixer's music stream, and reports their ends. The base
 * class polls `isPlaying` on a scheduler timer and calls the end handler when it is false;
 * suspending pauses the sound and stops that timer. An effect first waits for its samples, keeping
 * the transform and pause state it is given meanwhile, while a stream starts in its constructor.
 */
#include "runtime/audio/sdl/MixerVoices.h"

#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Threads.h"

#include <algorithm>
#include <cmath>

namespace vavar {
namespace {

constexpr Milliseconds POLL_PERIOD = 20;
constexpr int FULL_SIDE = 255;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Lowers only the side that the pan moves away from: at pan 0.5 the left gets 0.5 * 255, rounded
// to 128, and the right is capped at 255.
Uint8 sideVolume(double panTowards) {
    return static_cast<Uint8>(std::lround(std::min(1 + panTowards, 1.0) * FULL_SIDE));
}

} // namespace

MixerVoice::MixerVoice(const MixerLibrary& mixer, Callback<> onEnd) : _mixer(mixer), _onEnd(std::move(onEnd)) {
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
        // The handler may destroy this voice and `_onEnd` with it, so a local copy is called.
        const Callback<> onEnd = _onEnd;
        onEnd();
    }
}

EffectVoice::EffectVoice(const MixerLibrary& mixer, DecodedSamples samples, int channel, int repetitions,
                         SoundTransform transform, Callback<> onEnd)
    : MixerVoice(mixer, std::move(onEnd)),
      _decoding(std::move(samples)),
      _channel(channel),
      _repetitions(repetitions),
      _transform(transform) {
    startWhenDecoded();
}

EffectVoice::~EffectVoice() {
    // This runs before `_samples` is released, so the channel stops reading the chunk while it
    // still exists.
    if (_samples) {
        _mixer.HaltChannel(_channel);
    }
}

void EffectVoice::startWhenDecoded() {
    if (!hasEnded(_decoding)) {
        _lookAgain = lookAgainSoon({this, &EffectVoice::startWhenDecoded});
        return;
    }
    const Result<std::shared_ptr<Mix_Chunk>>& decoded = _decoding.get();
    if (!decoded) {
        logDebug("{}", decoded.error());
        _failed = true;
        return;
    }
    _samples = *decoded;
    setTransform(_transform);
    // The mixer counts the repeats after the first play here, so 3 repetitions pass 2; the last -1
    // sets no time limit.
    _mixer.PlayChannelTimed(_channel, _samples.get(), _repetitions - 1, -1);
    if (_paused) {
        _mixer.Pause(_channel);
    }
}

void EffectVoice::setTransform(SoundTransform transform) {
    _transform = transform;
    if (_samples) {
        _mixer.Volume(_channel, mixerVolume(transform.volume));
        _mixer.SetPanning(_channel, sideVolume(-transform.pan), sideVolume(transform.pan));
    }
}

bool EffectVoice::isPlaying() const {
    // Waiting for samples counts as playing, or the poll would report an end too early; a failed
    // decode counts as ended.
    return _samples ? _mixer.Playing(_channel) != 0 : !_failed;
}

void EffectVoice::pause(bool paused) {
    _paused = paused;
    if (!_samples) {
        // A suspended voice needs nothing, not even a look at its samples.
        if (paused) {
            _lookAgain.cancel();
        } else if (!_failed) {
            startWhenDecoded();
        }
        return;
    }
    if (paused) {
        _mixer.Pause(_channel);
    } else {
        _mixer.Resume(_channel);
    }
}

StreamVoice::StreamVoice(const MixerLibrary& mixer, Mix_Music* music, int repetitions, SoundTransform transform,
                         Callback<> onEnd)
    : MixerVoice(mixer, std::move(onEnd)), _music(music) {
    setTransform(transform);
    // Unlike the channel call, this one counts whole plays, so nothing is subtracted.
    _mixer.PlayMusic(_music, repetitions);
}

StreamVoice::~StreamVoice() {
    _mixer.FreeMusic(_music);
}

void StreamVoice::setTransform(SoundTransform transform) {
    _mixer.VolumeMusic(mixerVolume(transform.volume));
}

bool StreamVoice::isPlaying() const {
    return _mixer.PlayingMusic() != 0;
}

void StreamVoice::pause(bool paused) {
    if (paused) {
        _mixer.PauseMusic();
    } else {
        _mixer.ResumeMusic();
    }
}

} // namespace vavar
