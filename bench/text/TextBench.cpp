// What laying out a text costs: the game's own words, and names in other scripts.

#include "runtime/base/Strings.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextLayout.h"

#include <benchmark/benchmark.h>

namespace vavar {
namespace {

void layOut(benchmark::State& state, std::string_view text) {
    const Ref<Font> font = Fonts::current().find("MavinRound");
    const TextFormat format{.font = "MavinRound", .size = 40, .autoScale = true};
    const std::u32string letters = decodeUtf8(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(layOutText(letters, *font, format, {300, 60, 1}));
    }
}

void layOutWords(benchmark::State& state) {
    layOut(state, "Level complete! 12345");
}

void layOutCounter(benchmark::State& state) {
    layOut(state, "1250");
}

void layOutNames(benchmark::State& state) {
    layOut(state, "محمد علي 李小龙 👩‍🚀");
}

BENCHMARK(layOutWords);
BENCHMARK(layOutCounter);
BENCHMARK(layOutNames);

} // namespace
} // namespace vavar
