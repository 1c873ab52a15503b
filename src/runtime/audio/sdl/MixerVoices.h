#pragma once

#include "runtime/audio/Voice.h"
#include "runtime/audio/sdl/MixerLibrary.h"
#include "runtime/base/Callback.h"
#include "runtime/base/Result.h"
#include "runtime/base/Timer.h"

#include <future>
#include <memory>

namespace vavar {

/// The mixer plays on a thread of its own. A voice looks for its end from the loop instead of
/// being told, so that no code of the game runs there.
class MixerVoice : public Voice, public Owner {
public:
    void setSuspended(bool suspended) final;

protected:
    MixerVoice(const MixerLibrary& mixer, Callback<> onEnd);

    [[nodiscard]] virtual bool isPlaying() const = 0;
    virtual void pause(bool paused) = 0;

    const MixerLibrary& _mixer;

private:
    void listen();
    void poll();

    Callback<> _onEnd;
    Timer _pollTimer;
};

/// A sound decoded whole, on another thread, or being decoded.
using DecodedSamples = std::shared_future<Result<std::shared_ptr<Mix_Chunk>>>;

/// A decoded sound on one of the mixer's channels. Until its samples are there it looks for them
/// every millisecond, and starts at the first look that finds them; one that cannot be decoded is
/// logged and ends unheard.
class EffectVoice final : public MixerVoice {
public:
    EffectVoice(const MixerLibrary& mixer, DecodedSamples samples, int channel, int repetitions,
                SoundTransform transform, Callback<> onEnd);
    ~EffectVoice() override;

    void setTransform(SoundTransform transform) override;

private:
    [[nodiscard]] bool isPlaying() const override;
    void pause(bool paused) override;
    void startWhenDecoded();

    DecodedSamples _decoding;
    std::shared_ptr<Mix_Chunk> _samples;
    int _channel;
    int _repetitions;
    SoundTransform _transform;
    bool _paused = false;
    bool _failed = false;
    ScheduledCall _lookAgain;
};

/// The one sound that the mixer can decode as it plays. It repeats without a gap, and has no pan.
class StreamVoice final : public MixerVoice {
public:
    /// Takes the music over.
    StreamVoice(const MixerLibrary& mixer, Mix_Music* music, int repetitions, SoundTransform transform,
                Callback<> onEnd);
    ~StreamVoice() override;

    void setTransform(SoundTransform transform) override;

private:
    [[nodiscard]] bool isPlaying() const override;
    void pause(bool paused) override;

    Mix_Music* _music;
};

} // namespace vavar
