#include "runtime/audio/null/NullAudioDevice.h"
#include "runtime/audio/sdl/SdlAudioDevice.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Log.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "support/io/TestDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <thread>

namespace vavar {
namespace {

struct Frame {
    std::int16_t left;
    std::int16_t right;
};

constexpr int TONE_FRAMES = 10'000;
constexpr int TONE_PERIOD = 100;
constexpr int TONE_PEAK = 16'000;
constexpr int AUDIBLE = 500;

/// The real mixer, playing into a file as fast as it can.
class Mixer : public testing::Test, public TestDevice, public Owner {
protected:
    Mixer() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (storage.path() / "heard.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        audio = openAudioDevice();
        encodeTone();
    }

    void encodeTone() {
        std::vector<Frame> frames;
        for (int i = 0; i < TONE_FRAMES; ++i) {
            const auto sample = static_cast<std::int16_t>(TONE_PEAK * std::sin(2 * std::numbers::pi * i / TONE_PERIOD));
            frames.push_back({sample, sample});
        }
        package.write("tone.raw", {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(Frame)});
        const auto command =
            fmt::format("lame --silent -r -V 3 '{0}/tone.raw' '{0}/tone.mp3'", package.path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void start(Sound& sound, int repetitions = 1, SoundTransform transform = {}) {
        (*audio->play(sound, repetitions, transform))->completed().add({this, [this] { completed = true; }});
    }

    /// Until the sound has ended, or for that long at most.
    void play(std::chrono::milliseconds patience = std::chrono::minutes(1)) {
        for (const auto end = std::chrono::steady_clock::now() + patience;
             !completed && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (Scheduler::current().movesByItself()) {
                Scheduler::current().runDue();
            } else {
                time.runFrames(1);
            }
        }
    }

    /// Plays to the end, and gives what was heard from the first audible frame to the last.
    std::vector<Frame> record(Sound& sound, int repetitions, SoundTransform transform = {}) {
        start(sound, repetitions, transform);
        return heard();
    }

    std::vector<Frame> heard() {
        play();
        audio.reset();

        const std::string bytes = storage.read("heard.raw");
        std::vector<Frame> frames(bytes.size() / sizeof(Frame));
        std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(Frame));
        const auto audible = [](Frame frame) { return std::abs(frame.left) > AUDIBLE; };
        frames.erase(std::find_if(frames.rbegin(), frames.rend(), audible).base(), frames.end());
        frames.erase(frames.begin(), std::ranges::find_if(frames, audible));
        return frames;
    }

    static auto audibleFrames(const std::vector<Frame>& frames) {
        return std::ranges::count_if(frames, [](Frame frame) { return std::abs(frame.left) > AUDIBLE; });
    }

    std::unique_ptr<AudioDevice> audio;
    bool completed = false;
};

TEST_F(Mixer, StreamedMusicRepeatsWithoutAGap) {
    const auto heard = record(*Sound::stream("tone.mp3"), 3);
    EXPECT_NEAR(heard.size(), 3 * TONE_FRAMES, 10);
}

TEST_F(Mixer, AnEffectHasItsRepeatsVolumeAndPan) {
    audio->setMasterVolume(0.5);
    const auto heard = record(*make<Sound>(package.read("tone.mp3")), 2, {.volume = 0.5, .pan = -1});

    ASSERT_NEAR(heard.size(), 2 * TONE_FRAMES, 10);
    EXPECT_NEAR(std::ranges::max(heard, {}, &Frame::left).left, TONE_PEAK / 4.0, TONE_PEAK / 40.0);
    EXPECT_EQ(std::ranges::max(heard, {}, &Frame::right).right, 0);
}

// Whether it began before or during the rest, a sound is neither heard nor over until the device
// resumes, and then it is heard whole.
TEST_F(Mixer, ASuspendedDeviceHoldsItsSounds) {
    const auto wholeTone = audibleFrames(record(*make<Sound>(package.read("tone.mp3")), 1));
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "decoded");
        audio = openAudioDevice();
        completed = false;
        const Ref sound = streamed ? Sound::stream("tone.mp3") : make<Sound>(package.read("tone.mp3"));
        if (streamed) {
            start(*sound);
            audio->setSuspended(true);
        } else {
            audio->setSuspended(true);
            start(*sound);
        }
        play(std::chrono::milliseconds(300));
        EXPECT_FALSE(completed);
        EXPECT_EQ(audio->channels().size(), 1);

        audio->setSuspended(false);
        EXPECT_NEAR(audibleFrames(heard()), wholeTone, 10);
    }
}

TEST_F(Mixer, WhatCannotBeDecodedIsRefused) {
    const LogCapture quiet;
    EXPECT_FALSE(audio->play(*make<Sound>("")));
    EXPECT_FALSE(audio->play(*make<Sound>("no sound at all")));

    package.write("broken.mp3", "no sound at all");
    ASSERT_TRUE(audio->play(*Sound::stream("broken.mp3")));
    time.settle();
    EXPECT_TRUE(audio->channels().empty());
}

// There an effect is decoded off the loop, and the first time it is played it starts as soon as it
// is decoded, or, on a suspended device, when the device resumes. What turns out not to decode
// ends unheard.
TEST_F(Mixer, OnARealClockAnEffectIsHeardWholeAfterItsFirstPlay) {
    const SystemClock clock;
    Scheduler scheduler(clock);
    const LogCapture quiet;
    if (const auto broken = audio->play(*make<Sound>("no sound at all"))) {
        (*broken)->completed().add({this, [this] { completed = true; }});
        play();
        EXPECT_TRUE(completed);
        EXPECT_TRUE(quiet.contains("Cannot decode the sound")) << testing::PrintToString(quiet.lines());
        completed = false;
    } else {
        EXPECT_TRUE(contains(broken.error(), "Cannot decode the sound")) << broken.error();
    }
    audio->setSuspended(true);
    start(*make<Sound>(package.read("tone.mp3")), 2);
    play(std::chrono::milliseconds(100));
    EXPECT_FALSE(completed);
    audio->setSuspended(false);
    EXPECT_NEAR(heard().size(), 2 * TONE_FRAMES, 10);
}

// The mixer opens with the first sound; if it cannot, that sound and the later ones are silent
// and still end.
TEST_F(Mixer, ADeviceThatCannotOpenPlaysSilently) {
    setenv("SDL_DISKAUDIOFILE", (storage.path() / "no such folder" / "heard.raw").c_str(), 1);
    audio = openAudioDevice();
    const LogCapture warnings;
    for (int sound = 0; sound < 2; ++sound) {
        completed = false;
        start(*make<Sound>(package.read("tone.mp3")));
        time.pass(NullAudioDevice::EFFECT_LENGTH);
        EXPECT_TRUE(completed);
    }
    EXPECT_EQ(warnings.lines().size(), 1);
    EXPECT_TRUE(warnings.contains("The sound cannot be opened")) << testing::PrintToString(warnings.lines());
}

TEST(AudioDevice, AMachineWithoutSoundGetsASilentOne) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_TRUE(dynamic_cast<NullAudioDevice*>(openAudioDevice().get()));
}

} // namespace
} // namespace vavar
