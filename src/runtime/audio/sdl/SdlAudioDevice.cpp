#include "runtime/audio/sdl/SdlAudioDevice.h"

#include "runtime/audio/null/NullAudioDevice.h"
#include "runtime/audio/sdl/MixerVoices.h"
#include "runtime/base/Log.h"
#include "runtime/base/Threads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace vavar {
namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
// An effect is decoded whole, which takes ten times its size or more.
constexpr std::size_t LARGEST_EFFECT = std::size_t{4} << 20;

SDL_RWops* readerOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Failure undecodable() {
    return {fmt::format("Cannot decode the sound: {}", SDL_GetError())};
}

/// The mixer's loaders share what they set up for each kind of file, so they take turns.
std::mutex& loaders() {
    static std::mutex shared;
    return shared;
}

Result<std::shared_ptr<Mix_Chunk>> decodeWhole(const MixerLibrary& mixer, const std::string& bytes) {
    const std::scoped_lock turn(loaders());
    std::shared_ptr<Mix_Chunk> samples(mixer.LoadWAV_RW(readerOf(bytes), SDL_TRUE), mixer.FreeChunk);
    if (!samples) {
        return undecodable();
    }
    return samples;
}

Result<const MixerLibrary*> openMixer() {
    Result<const MixerLibrary*> mixer = MixerLibrary::load();
    if (!mixer) {
        return mixer.failure();
    }
    if ((*mixer)->OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES) != 0) {
        return Failure{SDL_GetError()};
    }
    (*mixer)->AllocateChannels(AudioDevice::MOST_CHANNELS);
    return mixer;
}

/// The mixer is opened by the first sound, so that the start does not wait for it. If it cannot
/// be, the sounds are silent.
class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        stopAll();
        _decoded.clear();
        if (_mixer) {
            _mixer->CloseAudio();
            _mixer->Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

protected:
    Result<std::unique_ptr<Voice>> startVoice(Sound& sound, int repetitions, SoundTransform transform,
                                              Callback<> onEnd) override {
        const MixerLibrary* mixer = open();
        if (!mixer) {
            return {NullAudioDevice::silentVoice(sound, repetitions, std::move(onEnd))};
        }
        if (sound.isStreamed() && transform.pan == 0 && _streamTaken.expired()) {
            return startStream(*mixer, sound, repetitions, transform, std::move(onEnd));
        }
        return startEffect(*mixer, sound, repetitions, transform, std::move(onEnd));
    }

private:
    struct Decoded {
        Weak<Sound> sound;
        DecodedSamples samples;
    };

    const MixerLibrary* open() {
        if (!std::exchange(_openingTried, true)) {
            if (const Result<const MixerLibrary*> mixer = openMixer()) {
                _mixer = *mixer;
            } else {
                logWarning("The sound cannot be opened, so the game is silent: {}", mixer.error());
            }
        }
        return _mixer;
    }

    Result<std::unique_ptr<Voice>> startStream(const MixerLibrary& mixer, Sound& sound, int repetitions,
                                               SoundTransform transform, Callback<> onEnd) {
        Mix_Music* music = nullptr;
        {
            const std::scoped_lock turn(loaders());
            music = mixer.LoadMUS_RW(readerOf(sound.bytes()), SDL_TRUE);
        }
        if (!music) {
            return undecodable();
        }
        auto voice = std::make_unique<StreamVoice>(mixer, music, repetitions, transform, std::move(onEnd));
        _streamTaken = voice->token();
        return {std::move(voice)};
    }

    Result<std::unique_ptr<Voice>> startEffect(const MixerLibrary& mixer, Sound& sound, int repetitions,
                                               SoundTransform transform, Callback<> onEnd) {
        if (sound.bytes().size() > LARGEST_EFFECT) {
            return Failure{"The sound is too long to be decoded whole"};
        }
        DecodedSamples samples = decode(mixer, sound);
        if (hasEnded(samples) && !samples.get()) {
            return samples.get().failure();
        }
        const auto free = std::ranges::find_if(_channelTaken, &Owner::Token::expired);
        const int channel = static_cast<int>(free - _channelTaken.begin());
        auto voice =
            std::make_unique<EffectVoice>(mixer, std::move(samples), channel, repetitions, transform, std::move(onEnd));
        *free = voice->token();
        return {std::move(voice)};
    }

    /// Decoding a sound takes a millisecond or more, which a frame can hardly spare, so each is
    /// decoded once, on a thread of its own, the first time it is played. That thread keeps the
    /// loop's priority, since the loop may wait for its turn at the loaders to start the music: so
    /// not the pool's, which yield to the frames and may be busy with answers.
    DecodedSamples decode(const MixerLibrary& mixer, Sound& sound) {
        std::erase_if(_decoded, [](const Decoded& entry) { return !entry.sound; });
        for (const Decoded& entry : _decoded) {
            if (entry.sound.get() == &sound) {
                return entry.samples;
            }
        }
        const auto decoding = [&mixer, bytes = sound.bytes(), asker = std::this_thread::get_id()] {
            auto samples = decodeWhole(mixer, bytes);
            // SDL frees what it keeps for a thread only on its own threads. The loop's, where no
            // thread could be started, holds the window's drawing context.
            if (std::this_thread::get_id() != asker) {
                SDL_TLSCleanup();
            }
            return samples;
        };
        DecodedSamples samples = startOnThreadOfItsOwn(decoding).share();
        _decoded.push_back({&sound, samples});
        return samples;
    }

    bool _openingTried = false;
    /// Null until the mixer is open, and for good if it could not be.
    const MixerLibrary* _mixer = nullptr;
    std::vector<Decoded> _decoded;
    // A place is taken for as long as its voice lives, not just while it sounds; otherwise a voice
    // whose end has not been noticed yet would stop its successor.
    std::array<Owner::Token, MOST_CHANNELS> _channelTaken;
    Owner::Token _streamTaken;
};

bool hasSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Trying to open a card that is not there makes the system's driver complain on the terminal.
    if (SDL_GetNumAudioDevices(SDL_FALSE) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (!hasSpeaker()) {
        logDebug("No sound device, so the game is silent: {}", SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    return std::make_unique<SdlAudioDevice>();
}

} // namespace vavar
