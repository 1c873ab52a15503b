/*
 * Measures frames full of moving sprites, with counts of draw calls and heap allocations beside
 * the time. The replaced global operator new counts for the whole program, and the benchmark takes
 * the difference around each frame. A Swarm puts the sprites on the simulator's stage and moves
 * them through the frame scheduler, so running a frame is all that the timed loop has to do.
 * Warm-up frames run before anything is counted.
 */
#include "runtime/display/Image.h"
#include "runtime/simulator/Simulator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One counter for each thread, so allocations made on other threads do not show in the figure.
thread_local std::size_t allocations = 0;

} // namespace

// Takes its memory from malloc, so the matching delete has to give it back with free. Both must be
// replaced together.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace vavar {
namespace {

constexpr int ATLAS_CELLS = 8;
constexpr int WARM_UP_FRAMES = 10;

// The members' order matters, since most of the captures below fill them by position.
struct Scene {
    int sprites;
    /// A sprite's side in the atlas and on the screen, in pixels.
    int stored;
    double shown;
    bool backdrop = false;
    Smoothing smoothing = Smoothing::bilinear;
    bool rasterised = true;
};

/// Sprites of one atlas, all of which move in every frame.
class Swarm final : public Owner {
public:
    Swarm(Stage& stage, const Scene& scene) : _field{stage.stageWidth(), stage.stageHeight()} {
        const int side = scene.stored * ATLAS_CELLS;
        const double cell = scene.stored;
        const auto atlas = Texture::fromBitmap(Bitmap(side, side, Pixel::of(0xE03050, 0.8)));
        for (int i = 0; i < scene.sprites; ++i) {
            // Walks the atlas row by row and begins again after 64 cells. With cells of 16 pixels,
            // sprite 10 takes column 2 and row 1, at (32, 16); sprite 64 shares the region of
            // sprite 0.
            const Rectangle region{i % ATLAS_CELLS * cell, i / ATLAS_CELLS % ATLAS_CELLS * cell, cell, cell};
            const auto image = stage.addNew<Image>(atlas->subTexture(region));
            // Stored at 160 and shown at 64 gives a scale of 0.4, so the picture is made smaller
            // on the screen.
            image->setScale(scene.shown / cell);
            image->setSmoothing(scene.smoothing);
            image->setPosition(std::fmod(i * 37.3, _field.width), std::fmod(i * 91.7, _field.height));
            _sprites.push_back(image);
        }
        Scheduler::current().frames().everyFrame({this, &Swarm::move});
    }

private:
    void move() {
        for (const Ref<Image>& sprite : _sprites) {
            const Point next = sprite->position() + Point{0.7, 1.3};
            // A sprite that passes the edge starts again at 0 on that axis and keeps its place on
            // the other.
            sprite->setPosition(next.x < _field.width ? next.x : 0, next.y < _field.height ? next.y : 0);
        }
    }

    Size _field;
    std::vector<Ref<Image>> _sprites;
};

/// The time is that of a whole frame; `updateAndSubmitMs` leaves out waiting for the pixels.
void frame(benchmark::State& state, const Scene& scene) {
    Simulator phone;
    phone.setRasterising(scene.rasterised);
    if (scene.backdrop) {
        const Size window = Simulator::DEFAULT_SIZE;
        const Bitmap picture(static_cast<int>(window.width), static_cast<int>(window.height), Pixel::of(0x60A0E0));
        phone.stage().addNew<Image>(Texture::fromBitmap(picture));
    }
    const Swarm swarm(phone.stage(), scene);
    // Runs before the listener is added and before the timed loop, so what the first frames do
    // once is left out of every figure.
    phone.runFrames(WARM_UP_FRAMES);

    FrameCost total;
    phone.frameDone.add({&swarm, [&](const FrameCost& cost) {
                             total.cpuMs += cost.cpuMs;
                             total.drawCalls = std::max(total.drawCalls, cost.drawCalls);
                         }});
    std::size_t allocated = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = allocations;
        phone.runFrames();
        allocated += allocations - before;
    }

    // Divided by the number of iterations, whereas the draw calls are the highest of any frame and
    // the allocations are a sum over the whole run.
    state.counters["updateAndSubmitMs"] = {total.cpuMs, benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = total.drawCalls;
    state.counters["allocations"] = static_cast<double>(allocated);
}

void inMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

// With no device the figure is our own work alone; a software driver adds its vertex work to it.
BENCHMARK_CAPTURE(frame, 2000_sprites_no_device, {.sprites = 2000, .stored = 16, .shown = 16, .rasterised = false})
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(frame, 2000_sprites, {2000, 16, 16})->Apply(inMilliseconds);
BENCHMARK_CAPTURE(frame, backdrop_256_sprites, {256, 64, 64, true})->Apply(inMilliseconds);
BENCHMARK_CAPTURE(frame, backdrop_256_mipmapped, {256, 160, 64, true})->Apply(inMilliseconds);
BENCHMARK_CAPTURE(frame, backdrop_256_trilinear, {256, 160, 64, true, Smoothing::trilinear})->Apply(inMilliseconds);

} // namespace
} // namespace vavar
