/*
 * Owns two stages and paints them by one shared path, `paintStages`, onto the screen, into a
 * texture or against a device without pixels. The pixel size comes from the native stage, which
 * follows the window, and not from the game's stage, whose size listeners may choose freely.
 * Engines on one thread form a chain through `_previous`, so they must be destroyed in the reverse
 * order of their making.
 */
#include "runtime/display/DisplayEngine.h"

#include "runtime/base/Scheduler.h"
#include "runtime/display/NullGraphicsDevice.h"
#include "runtime/display/Painter.h"

namespace vavar {
namespace {

thread_local DisplayEngine* currentEngine = nullptr;

// Rounds to the nearest pixel but never below 1, so an empty window still gives a valid target:
// 100.5 points at density 1.5 are 150.75, thus 151 pixels, and 0 points give 1.
int inPixels(double points, double density) {
    return std::max(1, static_cast<int>(std::lround(points * density)));
}

void fitToWindow(Stage& stage, Size window) {
    stage.setStageSize(window);
    stage.setViewPort({0, 0, window.width, window.height});
}

void paintStage(Painter& painter, Stage& stage) {
    const Painter::Scope scope(painter);
    // Stage units become window points first and pixels second. The clip below is given in stage
    // units, so it has to follow the transform.
    painter.transform(stage.toWindow().then(Matrix::scaling(stage.density(), stage.density())));
    painter.clipTo({0, 0, stage.stageWidth(), stage.stageHeight()});
    guarded([&] { painter.draw(stage); });
}

} // namespace

// `dry` is built from `nullDevice`, which must therefore be declared before it. `real` stays empty
// until the first `render`, so dry runs never ask the surface for its graphics.
struct DisplayEngine::Painters {
    NullGraphicsDevice nullDevice;
    Painter dry{nullDevice};
    std::optional<Painter> real;
};

DisplayEngine* DisplayEngine::current() {
    return currentEngine;
}

// The engine becomes current before its stages are made, so code that runs in their constructors
// already finds it.
DisplayEngine::DisplayEngine(Surface& surface, Size window, double density)
    : _surface(surface),
      _previous(std::exchange(currentEngine, this)),
      _stage(make<Stage>()),
      _nativeStage(make<Stage>()),
      _painters(std::make_unique<Painters>()) {
    // `resize` fits just the native stage, so the game's stage gets its first size here.
    fitToWindow(*_stage, window);
    resize(window, density);
}

// The stages and the root are let go while this engine is still the current one, since their
// listeners and `onDispose` may ask for it.
DisplayEngine::~DisplayEngine() {
    guarded([this] { _nativeStage->dispose(); });
    guarded([this] { _stage->dispose(); });
    _root.reset();
    currentEngine = _previous;
}

void DisplayEngine::createRoot(std::function<Ref<DisplayObject>()> factory) {
    Scheduler::current().post({this, [this, factory = std::move(factory)] {
                                   _root = factory();
                                   // Index 0 puts the root beneath whatever was added to the stage
                                   // in the meantime. A null root makes this throw, and then no
                                   // event is sent.
                                   _stage->addChildAt(_root, 0);
                                   dispatchEventWith(ROOT_CREATED);
                               }});
}

// Both stages have their new density, and the native one its new size, before either event goes
// out, so a listener on one may read the other.
void DisplayEngine::resize(Size window, double density) {
    fitToWindow(*_nativeStage, window);
    _nativeStage->setDensity(density);
    _stage->setDensity(density);
    _stage->dispatchEventWith(Event::RESIZE);
    _nativeStage->dispatchEventWith(Event::RESIZE);
}

int DisplayEngine::render() {
    if (!_painters->real) {
        _painters->real.emplace(_surface.graphics());
    }
    return paintStages(*_painters->real, nullptr, true);
}

void DisplayEngine::storePrepared() {
    _uploads.run(_surface.graphics());
}

int DisplayEngine::renderDry() {
    // Pages that were prepared still decode, and then keep their pixels, as with a device that
    // holds no copies; otherwise the waiting decoded pixels would pile up.
    _uploads.run(_painters->nullDevice);
    return paintStages(_painters->dry, nullptr, true);
}

Bitmap DisplayEngine::snapshot(bool withNativeStage) {
    // The page has the window's size in pixels, and this reference holds it until the pixels have
    // been read back.
    const auto page = make<TexturePage>(widthInPixels(), heightInPixels(), false);
    Painter painter = makePainter();
    paintStages(painter, page, withNativeStage);

    Bitmap picture = painter.readTarget();
    picture.setScale(_stage->contentScaleFactor());
    // The screen ignores alpha, which drawing without blending may have lowered.
    for (Pixel& pixel : picture.pixels()) {
        pixel.a = 255;
    }
    return picture;
}

Painter DisplayEngine::makePainter() {
    return Painter(_surface.graphics());
}

int DisplayEngine::widthInPixels() const {
    return inPixels(_nativeStage->stageWidth(), _nativeStage->density());
}

int DisplayEngine::heightInPixels() const {
    return inPixels(_nativeStage->stageHeight(), _nativeStage->density());
}

// A null target stands for the screen. The native stage is painted second, and so covers the
// game's.
int DisplayEngine::paintStages(Painter& painter, TexturePage* target, bool withNativeStage) {
    painter.begin(target, widthInPixels(), heightInPixels(), Pixel::of(_stage->color()));
    paintStage(painter, *_stage);
    if (withNativeStage) {
        paintStage(painter, *_nativeStage);
    }
    return painter.end();
}

} // namespace vavar
