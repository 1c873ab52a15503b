/*
 * Plays sounds through the manager on a null audio device and judges the outcome by the channels
 * that the device has open. The fixture registers one effect, two game-over sounds and two
 * streamed tracks, writing the tracks' files to the package first. Tests start and stop sounds,
 * move the clock by hand and compare heard() with lists that depend on the order of the channels.
 */
#include "gamePlatform/managers/SoundManager.h"

#include "runtime/audio/null/NullAudioDevice.h"
#include "runtime/base/Log.h"
#include "support/io/TestDevice.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr auto MUSIC = SoundManager::GROUP_TYPE_BACKGROUND_MUSIC;
constexpr Milliseconds EFFECT = NullAudioDevice::EFFECT_LENGTH;

class Sounds : public testing::Test, public TestDevice {
protected:
    Sounds() {
        sounds.addSound("Pop", make<Sound>("pop"));
        sounds.addSound("Win", make<Sound>("win"), SoundManager::GROUP_TYPE_GAMEOVER_MUSIC);
        sounds.addSound("Lose", make<Sound>("lose"), SoundManager::GROUP_TYPE_GAMEOVER_MUSIC);
        for (const std::string track : {"map", "level"}) {
            package.write("sounds_stream/" + track + ".mp3", track);
            sounds.addStremedSound(track, track + ".mp3", MUSIC);
        }
    }

    /// What comes out of the loudspeaker: each sound's bytes and its volume.
    std::vector<std::pair<std::string, double>> heard() {
        time.settle();
        std::vector<std::pair<std::string, double>> result;
        for (const auto& channel : audio.channels()) {
            // Both volumes are multiplied, so a mute reads as 0 whether it was put on the channel
            // or on the device.
            result.emplace_back(channel->sound().bytes(), channel->transform().volume * audio.masterVolume());
        }
        return result;
    }

    LogCapture log;
    NullAudioDevice audio;
    SoundManager sounds;
};

TEST_F(Sounds, AnEffectPlaysOnceUnlessMultiplied) {
    sounds.playSound("Pop");
    sounds.playSound("Pop");
    EXPECT_EQ(heard().size(), 1);

    time.pass(EFFECT / 2);
    sounds.playSound("Pop", 0.5, 1, 0, true);
    EXPECT_THAT(heard(), ElementsAre(Pair("pop", 1), Pair("pop", 0.5)));
    // The first playing has now lasted its full length and ends; the second began half a length
    // later and has half to go.
    time.pass(EFFECT / 2);
    EXPECT_TRUE(sounds.soundIsPlaying("Pop"));
    time.pass(EFFECT / 2);
    EXPECT_FALSE(sounds.soundIsPlaying("Pop"));
    EXPECT_THROW(sounds.setVolume("Pop", 1), Error);
}

TEST_F(Sounds, AGroupPlaysOneSoundAndMusicIsNotRestarted) {
    sounds.playSoundAdv("map", 1, 999);
    const Ref<SoundChannel> first = audio.channels().front();
    sounds.playSoundAdv("map", 1, 999);
    EXPECT_THAT(audio.channels(), ElementsAre(first));

    sounds.playSound("Pop");
    sounds.playSoundAdv("Win");
    sounds.playSoundAdv("Lose");
    sounds.playSoundAdv("level", 1, 999);
    // "Pop" was added without a group, so nothing displaces it; "Lose" took over from "Win" and
    // "level" from "map".
    EXPECT_THAT(heard(), ElementsAre(Pair("pop", 1), Pair("lose", 1), Pair("level", 1)));

    EXPECT_TRUE(sounds.stopAllGroupSounds(MUSIC));
    EXPECT_FALSE(sounds.stopAllGroupSounds(SoundManager::GROUP_TYPE_CASH));
    EXPECT_THAT(heard(), ElementsAre(Pair("pop", 1), Pair("lose", 1)));
}

TEST_F(Sounds, TheMuteSwitchesWorkApart) {
    sounds.muteAllMusic();
    sounds.playSoundAdv("map");
    sounds.playSound("Pop", 0.5);
    EXPECT_THAT(heard(), ElementsAre(Pair("map", 0), Pair("pop", 0.5)));

    sounds.muteAll();
    // The music switch is released first, yet the map stays at 0 because the general one still
    // holds.
    sounds.muteAllMusic(false);
    EXPECT_THAT(heard(), ElementsAre(Pair("map", 0), Pair("pop", 0)));
    sounds.muteAll(false);
    EXPECT_THAT(heard(), ElementsAre(Pair("map", 1), Pair("pop", 0.5)));
}

TEST_F(Sounds, TheGlobalVolumeOverridesEveryCaller) {
    sounds.playSound("Pop", 0.5);
    sounds.setGlobalVolume(0.25);
    // Asked for 0.5 but heard at 0.25: the global volume replaces the caller's instead of
    // multiplying it to 0.125.
    sounds.playSound("Win", 0.5);
    EXPECT_THAT(heard(), ElementsAre(Pair("pop", 0.25), Pair("win", 0.25)));
}

TEST_F(Sounds, AFadeEndsItsOwnPlayingOnly) {
    sounds.playSoundAdv("map");
    sounds.stopSound("map", 1);
    time.run(0.5);
    EXPECT_NEAR(sounds.getSoundVolume("map"), 0.5, 0.02);
    time.run(0.5);
    EXPECT_THAT(heard(), ElementsAre());

    sounds.playSoundAdv("map");
    sounds.stopSound("map", 1);
    time.run(0.5);
    sounds.stopAllSounds();
    sounds.playSoundAdv("map");
    // Half a second of the old fade was left, so a whole one would silence the new playing if that
    // fade still acted on the name.
    time.run(1);
    EXPECT_THAT(heard(), ElementsAre(Pair("map", 1)));
}

TEST_F(Sounds, WhatCannotBePlayedIsSkipped) {
    sounds.addSound("Missing", nullptr);
    sounds.playSound("Missing");
    EXPECT_TRUE(log.contains("The sound you are trying to play (Missing) is not in the Sound Manager."));

    sounds.addStremedSound("gone", "gone.mp3", MUSIC);
    sounds.playSoundAdv("gone");
    EXPECT_THAT(heard(), ElementsAre());
    package.write("sounds_stream/gone.mp3", "too late");
    // The file is there by now, yet the sound stays silent after its first failed attempt.
    sounds.playSoundAdv("gone");
    EXPECT_FALSE(sounds.soundIsPlaying("gone"));

    for (std::size_t i = 0; i < AudioDevice::MOST_CHANNELS; ++i) {
        // The last argument lets "Pop" play over itself; without it the loop would fill one
        // channel and leave room for "Win".
        sounds.playSound("Pop", 1, 1, 0, true);
    }
    sounds.playSound("Win");
    EXPECT_FALSE(sounds.soundIsPlaying("Win"));
}

} // namespace
} // namespace vavar
