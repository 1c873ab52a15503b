/*
 * Times two parts of getting the game going: loading its start assets, and playing a sound effect
 * that has just been made. The first benchmark queues the files under a few folders, drives the
 * scheduler itself until the queue is loaded, and releases the assets before the next round. The
 * second reads its file once beforehand, so the disk stays out of its time, and makes a new Sound
 * in each round.
 */
#include "gamePlatform/Assets.h"
#include "runtime/audio/sdl/SdlAudioDevice.h"
#include "runtime/base/VirtualTime.h"
#include "runtime/io/FileSystem.h"

#include <benchmark/benchmark.h>

namespace vavar {
namespace {

constexpr std::array START_FOLDERS{"/img", "/jiv", "/proto", "/sounds", "/data/particles"};
constexpr std::array LOADED_LATER{"/img/icons/", "/img/map/bg/", "/img/map/jiv/", "/img/backgrounds/"};

/// All that the game loads behind its splash, from the files to textures in main memory.
void startQueue(benchmark::State& state) {
    const SystemClock clock;
    Scheduler scheduler(clock);
    const FileSystem files(FileSystem::defaultPackage(), ".");
    for ([[maybe_unused]] auto run : state) {
        for (const auto folder : START_FOLDERS) {
            for (const std::string& address : files.package().list(folder)) {
                // These prefixes lie inside /img, so its listing brings them too: /img/icons/a.png
                // would be skipped here, but /img/a.png queued.
                if (std::ranges::none_of(LOADED_LATER, [&](auto later) { return address.starts_with(later); })) {
                    Assets::enqueue(address);
                }
            }
        }
        bool loaded = false;
        Assets::loadQueue(Callback<>::unowned([&loaded] { loaded = true; }));
        while (!loaded) {
            scheduler.runDue();
        }
        Assets::release();
    }
}

/// What the first playing of the longest effect adds to its frame.
void firstPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const VirtualTime time;
    const auto audio = openAudioDevice();
    const std::string bytes = *Directory(FileSystem::defaultPackage()).read("/sounds/victory.mp3");
    for ([[maybe_unused]] auto run : state) {
        (*audio->play(*make<Sound>(bytes)))->stop();
    }
}

BENCHMARK(startQueue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(firstPlay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vavar
