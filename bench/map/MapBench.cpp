// The map in the real game. The argument of each benchmark is the level that the player has reached.
// The scroll is measured twice: as drawn by the graphics driver, and with no device, which leaves the
// game's own work alone. On a software driver the first figure is mostly the driver's.

#include "gamePlatform/display/map/MapComponent.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "harness/BootedGame.h"
#include "runtime/display/Image.h"
#include "runtime/display/TexturePage.h"

#include <benchmark/benchmark.h>

#include <set>

namespace vavar {
namespace {

/// Map units in a frame: a brisk flick that never slows down.
constexpr int SCROLL_STEP = 60;
constexpr double MIB = 1024 * 1024;

BootSettings settingsFor(const benchmark::State& state) {
    return {.player = playerAtLevel(static_cast<int>(state.range(0)))};
}

/// A new player begins in the first level, so the map is brought up as if that level had been left.
MapComponent& mapOf(BootedGame& game) {
    ComponentManager& screens = *Application::components();
    if (!screens.take(ComponentRegistry::MAP)) {
        DialogManager::discardAll();
        screens.destroy(ComponentRegistry::SCENE);
        screens.show(ComponentRegistry::MAP, {.baseController = &game.system()});
        game.run(1);
    }
    return *as<MapComponent>(screens.take(ComponentRegistry::MAP));
}

double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

void collectPages(const DisplayObject& object, std::set<const TexturePage*>& pages) {
    if (const auto* image = as<const Image>(&object)) {
        pages.insert(&image->texture()->page());
    } else if (const auto* container = as<const DisplayObjectContainer>(&object)) {
        for (const auto& child : container->children()) {
            collectPages(*child, pages);
        }
    }
}

/// The pages that the images below the object draw from.
double textureMiBOf(const DisplayObject& object) {
    std::set<const TexturePage*> pages;
    collectPages(object, pages);
    double bytes = 0;
    for (const TexturePage* page : pages) {
        bytes += static_cast<double>(sizeof(Pixel)) * page->width() * page->height();
    }
    return bytes / MIB;
}

/// From the foot to the top, so that every tile is drawn for the first time on the way.
void scrollWholeMap(benchmark::State& state, bool rasterised) {
    BootedGame game(settingsFor(state));
    game.phone().setRasterising(rasterised);
    game.run(1);
    MapComponent& map = mapOf(game);
    const Rectangle bounds = map.map()->bounds();

    Owner watch;
    std::vector<double> cpuMs;
    std::vector<double> frameMs;
    int drawCalls = 0;
    game.phone().frameDone.add({&watch, [&](const FrameCost& cost) {
                                    cpuMs.push_back(cost.cpuMs);
                                    frameMs.push_back(cost.frameMs);
                                    drawCalls = std::max(drawCalls, cost.drawCalls);
                                }});
    for ([[maybe_unused]] auto run : state) {
        for (auto y = static_cast<int>(bounds.bottom() - map.map()->viewport().height); y > bounds.y;
             y -= SCROLL_STEP) {
            map.moveTo(0, y, false);
            game.phone().runFrames();
        }
    }
    state.counters["cpuMsP99"] = percentile99(cpuMs);
    state.counters["frameMsP99"] = percentile99(frameMs);
    state.counters["drawCallsMax"] = drawCalls;
}

/// Builds the map and its overlay anew and paints their first frame, as after a level.
void returnToMap(benchmark::State& state) {
    BootedGame game(settingsFor(state));
    game.run(1);
    state.counters["textureMiB"] = textureMiBOf(mapOf(game));

    ComponentManager& screens = *Application::components();
    int returnsThatLoad = 0;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        screens.destroy(ComponentRegistry::MAP);
        state.ResumeTiming();
        const auto* map = as<MapComponent>(screens.show(ComponentRegistry::MAP, {.baseController = &game.system()}));
        returnsThatLoad += map->map()->isBusy() ? 1 : 0;
        game.phone().runFrames();
    }
    state.counters["returnsThatLoad"] = returnsThatLoad;
}

BENCHMARK_CAPTURE(scrollWholeMap, drawn, true)->Arg(1)->Arg(240)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scrollWholeMap, no_device, false)->Arg(1)->Arg(240)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(returnToMap)->Arg(1)->Arg(240)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vavar
