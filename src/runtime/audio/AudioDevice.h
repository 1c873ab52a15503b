#pragma once

#include "runtime/audio/SoundChannel.h"
#include "runtime/io/Service.h"

#include <vector>

namespace vavar {

/// The loudspeaker. It keeps the channels and the master volume; a back end makes the voices.
class AudioDevice : public Service<AudioDevice> {
public:
    static constexpr std::size_t MOST_CHANNELS = 32;

    /// A silent device stands in if this thread has none.
    [[nodiscard]] static AudioDevice& current();

    virtual ~AudioDevice() { stopAll(); }

    /// Plays the sound that many times in a row. Fails if it cannot be decoded or every channel
    /// is taken. A device that decodes in the background may find out only later that a sound
    /// cannot be decoded; the sound then ends unheard.
    Result<Ref<SoundChannel>> play(Sound& sound, int repetitions = 1, SoundTransform transform = {});
    void stopAll();

    [[nodiscard]] const std::vector<Ref<SoundChannel>>& channels() const { return _channels; }

    /// Multiplies the volume of every channel, present and future.
    [[nodiscard]] double masterVolume() const { return _masterVolume; }
    void setMasterVolume(double volume);

    /// While the game is in the background nothing is mixed, and each sound, present or started
    /// meanwhile, goes on from where it was when the device is resumed.
    [[nodiscard]] bool isSuspended() const { return _suspended; }
    void setSuspended(bool suspended);

protected:
    /// `onEnd` is called from the loop, and destroys the voice.
    virtual Result<std::unique_ptr<Voice>> startVoice(Sound& sound, int repetitions, SoundTransform transform,
                                                      Callback<> onEnd) = 0;

private:
    friend class SoundChannel;

    void forget(const SoundChannel& channel);

    std::vector<Ref<SoundChannel>> _channels;
    double _masterVolume = 1;
    bool _suspended = false;
};

} // namespace vavar
