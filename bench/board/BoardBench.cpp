// What the frames of whole plays cost at 540 x 960: the board alone, rasterised, with no HUD.

#include "support/board/TestBoard.h"

#include <benchmark/benchmark.h>

namespace vavar::match3 {
namespace {

// Sorts the caller's frames in place, so their order in time is lost, and needs at least one
// frame. With 600 frames it reads index 600 * 99 / 100 = 594; the integer division keeps the index
// below the size.
double percentile99(std::vector<FrameCost>& frames, double FrameCost::*cost) {
    std::ranges::sort(frames, {}, cost);
    return frames[frames.size() * 99 / 100].*cost;
}

void wholePlay(benchmark::State& state, const char* sample) {
    TestBoard board;
    Owner watcher;
    std::vector<FrameCost> frames;
    board.stage.setRasterising(true);
    board.open(sample);
    // The listener joins after the level is opened, so the figures hold only frames of the play
    // itself.
    board.stage.frameDone.add({&watcher, [&](const FrameCost& frame) { frames.push_back(frame); }});

    for ([[maybe_unused]] auto round : state) {
        // A new bot with the same seed begins every round.
        Bot bot(Bot::Style::GREEDY, 1);
        while (board.finger.playTurn(bot)) {
        }
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["cpuMsP99"] = percentile99(frames, &FrameCost::cpuMs);
    state.counters["frameMsP99"] = percentile99(frames, &FrameCost::frameMs);
    state.counters["drawCallsMax"] = std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls;
}

BENCHMARK_CAPTURE(wholePlay, obstacles, "obstacles")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholePlay, specials, "specials")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholePlay, orchard, "orchard")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vavar::match3
