/*
 * Plays sounds by id, with separate maps for what can be played, what can still be streamed and
 * what is sounding now. A play request resolves its id through `prepare`, starts a channel on the
 * audio device and leaves a record through `track`. Stopping, fading and volume changes then look
 * up that record, which goes when the sound is stopped or completes.
 */
#include "gamePlatform/managers/SoundManager.h"

#include "common/assets/AssetList.h"
#include "common/assets/LoaderManager.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/base/Log.h"
#include "runtime/base/Numbers.h"
#include "runtime/motion/Tween.h"

namespace vavar {

SoundManager& SoundManager::getInstance() {
    static SoundManager instance;
    return instance;
}

void SoundManager::addSound(std::string_view id, Sound* sound, std::string_view group) {
    _sounds[std::string(id)] = {sound, std::string(group)};
}

// Only the address is kept until `prepare` makes a sound of it on the first play. An id that
// already has a sound in `_sounds` goes on using that one, because `prepare` looks there first.
void SoundManager::addStremedSound(std::string_view id, std::string_view fileName, std::string_view group) {
    const std::string folder = LoaderManager::remoteAssetFolder() + AssetList::PATH_SOUNDS();
    _streamed[std::string(id)] = {folder + std::string(fileName), std::string(group)};
}

void SoundManager::playSound(std::string_view id, double volume, int repetitions, double panning, bool multiply) {
    const Registered* registered = prepare(id);
    if (!registered) {
        logDebug("The sound you are trying to play ({}) is not in the Sound Manager. "
                 "Try adding it to the Sound Manager first.",
                 id);
        return;
    }
    // A sound that is fading out still has its record, so it counts as playing here.
    if (!multiply && soundIsPlaying(id)) {
        return;
    }
    // The global volume replaces the request and does not scale it: with 0.3 set, a request for
    // 0.8 plays at 0.3.
    volume = _globalVolume.value_or(volume);
    const SoundTransform transform{heardVolume(volume, registered->group), panning};
    const auto channel = AudioDevice::current().play(*registered->sound, repetitions, transform);
    if (!channel) {
        logDebug("{}", channel.error());
        _streamed.erase(std::string(id));
        return;
    }
    track(id, **channel, volume, registered->group);
}

void SoundManager::playSoundAdv(std::string_view id, double volume, int repetitions, double panning) {
    const Registered* registered = prepare(id);
    if (!registered) {
        return;
    }
    const auto current = currentOf(registered->group);
    if (registered->group == GROUP_TYPE_BACKGROUND_MUSIC && current == id) {
        return;
    }
    // `playSound` ignores an id that still has a record, so the record has to go first. If
    // `current` is the same id, the second stop finds nothing and returns.
    stopSound(id);
    if (current) {
        stopSound(*current);
    }
    playSound(id, heardVolume(volume, registered->group), repetitions, panning);
}

void SoundManager::stopSound(std::string_view id, Seconds fade) {
    const auto found = _playing.find(id);
    if (found == _playing.end()) {
        return;
    }
    if (fade > 0) {
        tweenVolume(id, 0, fade);
        // The record stays until the fade has run its frames; at a rate of 60, half a second would
        // be 30 of them. The id is copied, since the caller's view may be gone by then.
        Scheduler::current().frames().afterFrames(toInt32(roundHalfUp(fade * FrameClock::FRAME_RATE)),
                                                  {&found->second, [this, id = found->first] { stopSound(id); }});
    } else {
        found->second.channel->stop();
        _playing.erase(found);
    }
}

void SoundManager::stopAllSounds() {
    for (const auto& [id, sound] : _playing) {
        sound.channel->stop();
    }
    _playing.clear();
}

// A streamed sound that has not been played yet is not in `_sounds`, so it does not count towards
// the result. True does not mean that anything was playing.
bool SoundManager::stopAllGroupSounds(std::string_view group) {
    bool hasSounds = false;
    for (const auto& [id, registered] : _sounds) {
        if (registered.group == group) {
            hasSounds = true;
            stopSound(id);
        }
    }
    return hasSounds;
}

void SoundManager::setGlobalVolume(double volume) {
    // A negative volume ends the override, and later plays use their callers' volumes again.
    _globalVolume = volume >= 0 ? std::optional(volume) : std::nullopt;
    for (auto& [id, sound] : _playing) {
        sound.volume = volume;
        sound.channel->setTransform({volume});
    }
}

void SoundManager::muteAll(bool mute) {
    AudioDevice::current().setMasterVolume(mute ? 0 : 1);
}

void SoundManager::muteAllMusic(bool mute) {
    // The flag has to change before the volume, because `applyVolume` consults it through
    // `heardVolume`: with the flag still set, unmuting to 1 would come out as 0.
    _musicMuted = mute;
    if (const auto music = currentOf(GROUP_TYPE_BACKGROUND_MUSIC)) {
        setVolume(*music, mute ? 0 : 1);
    }
}

void SoundManager::setVolume(std::string_view id, double volume) {
    applyVolume(playing(id), volume);
}

// Each step goes through `applyVolume`, so the record follows the fade and muted music stays
// silent.
void SoundManager::tweenVolume(std::string_view id, double target, Seconds duration) {
    Playing& sound = playing(id);
    tween(&sound, duration)
        .to(
            &Playing::volume, [this](Playing* faded, double volume) { applyVolume(*faded, volume); }, target);
}

double SoundManager::getSoundVolume(std::string_view id) const {
    const auto found = _playing.find(id);
    if (found == _playing.end()) {
        throw Error("You are trying to get a non-existent volume. Play the sound first in order to assign a volume.");
    }
    return found->second.volume;
}

// The pointer leads into `_sounds`, whose elements stay in place when others are added. An id with
// a null sound falls through to the streamed declarations.
const SoundManager::Registered* SoundManager::prepare(std::string_view id) {
    const auto found = _sounds.find(id);
    if (found != _sounds.end() && found->second.sound) {
        return &found->second;
    }
    const auto declared = _streamed.find(id);
    if (declared == _streamed.end()) {
        return nullptr;
    }
    addSound(id, Sound::stream(declared->second.url), declared->second.group);
    return &_sounds.at(declared->first);
}

// An earlier playing of the id loses its record, and with it the callbacks that the record owns.
void SoundManager::track(std::string_view id, SoundChannel& channel, double volume, const std::string& group) {
    const std::string key(id);
    _playing.erase(key);
    Playing& sound = _playing[key];
    sound.channel = &channel;
    sound.volume = volume;
    sound.group = group;
    // The handler belongs to the new record, so the end of an earlier channel cannot remove it.
    channel.completed().add({&sound, [this, key] { _playing.erase(key); }});
}

SoundManager::Playing& SoundManager::playing(std::string_view id) {
    const auto found = _playing.find(id);
    if (found == _playing.end()) {
        throw Error(fmt::format("This sound (id = {} ) is not currently playing", id));
    }
    return found->second;
}

// Returns a copy of the id, since `playSoundAdv` goes on to erase the record that holds it. The
// default group never has a current sound, which lets its sounds overlap.
std::optional<std::string> SoundManager::currentOf(std::string_view group) const {
    if (group != GROUP_TYPE_DEFAULT) {
        for (const auto& [id, sound] : _playing) {
            if (sound.group == group) {
                return id;
            }
        }
    }
    return std::nullopt;
}

double SoundManager::heardVolume(double volume, std::string_view group) const {
    return _musicMuted && group == GROUP_TYPE_BACKGROUND_MUSIC ? 0 : volume;
}

void SoundManager::applyVolume(Playing& sound, double volume) {
    sound.volume = volume;
    sound.channel->setTransform({heardVolume(volume, sound.group), sound.channel->transform().pan});
}

} // namespace vavar
