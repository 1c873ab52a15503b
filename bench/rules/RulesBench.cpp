/*
 * Measures the rules of the game without a display: moves per second on one thread, heap use over
 * thousands of plays, and the speed of a trial spread over several jobs. The first two share
 * playOne, in which a running number chooses both the level and the seed, so a run goes through
 * the same plays each time.
 */
#include "playtest/Package.h"
#include "playtest/Trial.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

namespace vavar::match3 {

namespace {

constexpr int LEVEL_COUNT = 12;

std::vector<LevelFile> firstLevels() {
    std::vector<LevelFile> levels;
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        levels.push_back(*loadLevel(packageFolder() / fmt::format("data/levels/{:03}.xml", number)));
    }
    return levels;
}

/// Gives the swaps that it took.
int playOne(HeadlessGame& game, std::span<const LevelFile> levels, std::uint64_t number) {
    Bot bot(Bot::Style::GREEDY, number);
    // With 12 levels, plays 0 and 12 both open the first level, but with different seeds.
    game.open(levels[number % levels.size()], number);
    game.playOut(bot);
    return game.root().state().turnsMade;
}

double heapKiB() {
    // Counts the bytes in use as malloc sees them, not the memory that the process holds from the
    // system.
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

// Whole plays, with the opening, the bot and the super phase. The aim is 5,000 moves a second.
void playLevels(benchmark::State& state) {
    const std::vector<LevelFile> levels = firstLevels();
    HeadlessGame game(*loadModuleConfig());
    std::uint64_t plays = 0;
    double moves = 0;
    for ([[maybe_unused]] const auto run : state) {
        moves += playOne(game, levels, plays++);
    }
    // Reported as a rate, the total divided by the time that the benchmark took.
    state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
}
BENCHMARK(playLevels)->Unit(benchmark::kMicrosecond);

void memoryOverManyPlays(benchmark::State& state) {
    const std::vector<LevelFile> levels = firstLevels();
    HeadlessGame game(*loadModuleConfig());
    std::uint64_t plays = 0;
    // Closes the level before reading the heap, so both readings are taken in the same state.
    // Otherwise whichever level was open would sway them.
    const auto heapBetweenLevels = [&] {
        game.root().closeLevel();
        return heapKiB();
    };
    for ([[maybe_unused]] const auto run : state) {
        playOne(game, levels, plays++);
        // The number has already been raised, so this is after the 1,000th play. The run ends
        // after 10,000, and growth between the two figures is memory that stays behind.
        if (plays == 1000) {
            state.counters["KiBAfter1000"] = heapBetweenLevels();
        }
    }
    state.counters["KiBAtEnd"] = heapBetweenLevels();
}
BENCHMARK(memoryOverManyPlays)->Iterations(10'000)->Unit(benchmark::kMicrosecond);

void playOnThreads(benchmark::State& state) {
    const Value config = *loadModuleConfig();
    const LevelFile level = firstLevels().back();
    const TrialOptions options{.plays = 1000, .jobs = static_cast<int>(state.range(0))};
    for ([[maybe_unused]] const auto run : state) {
        state.counters["movesPerSecond"] = runTrial(config, level, options).movesPerSecond;
    }
}
BENCHMARK(playOnThreads)
    ->ArgName("jobs")
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace vavar::match3
