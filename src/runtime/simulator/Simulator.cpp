/*
 * Drives a Host frame by frame on virtual time and measures on the real clock what each frame
 * costs. Input goes through handle, which adds its working time to a sum that the next frame takes
 * over. runFrame moves the clock, advances the engine, renders and reports the cost. The input
 * methods other than touch also run frames, so that the game can respond before they return.
 */
#include "runtime/simulator/Simulator.h"

#include "runtime/base/Threads.h"

#include <chrono>
#include <fstream>

namespace vavar {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int TAP_FRAMES = 3;

/// The time that this thread has worked since this was made, on the real clock: without what it waited for
/// other threads, which the live loop leaves running meanwhile.
class WorkClock {
public:
    [[nodiscard]] double milliseconds() const {
        const double passed = std::chrono::duration<double, std::milli>(Stopwatch::now() - _start).count();
        // If 10 ms passed while the waiting total rose from 4 to 7, the work was 7 ms.
        return passed - (millisecondsWaitedForOthers() - _waitedBefore);
    }

private:
    Stopwatch::time_point _start = Stopwatch::now();
    double _waitedBefore = millisecondsWaitedForOthers();
};

int framesIn(Seconds time) {
    // Rounded, since a product that lands just below a whole number would otherwise lose a frame.
    return static_cast<int>(std::lround(time * FrameClock::FRAME_RATE));
}

} // namespace

Simulator::Simulator(Size size, Milliseconds now) : _time(now), _window(size), _host(_window) {}

void Simulator::handle(WindowInput input) {
    const WorkClock work;
    _host.handle(std::move(input));
    _inputMs += work.milliseconds();
}

void Simulator::setRasterising(bool rasterising) {
    if (rasterising) {
        // Starting OpenGL is no frame's cost.
        _window.graphics();
    }
    _rasterising = rasterising;
}

void Simulator::runFrame() {
    const WorkClock work;
    // The clock moves even while the host wants no frames. Input cost then stays in _inputMs for
    // the next frame that does run, and frameDone is not dispatched.
    _time.passFrameTime();
    if (!_host.wantsFrames()) {
        return;
    }
    _host.advanceFrame(1.0 / FrameClock::FRAME_RATE);

    FrameCost cost;
    const double inputMs = std::exchange(_inputMs, 0);
    cost.drawCalls = _rasterising ? _host.engine().render() : _host.engine().renderDry();
    _time.settle();
    // Read before present, which waits for the drawing, so that wait counts in frameMs alone.
    cost.cpuMs = inputMs + work.milliseconds();
    if (_rasterising) {
        _window.present();
    }
    cost.frameMs = inputMs + work.milliseconds();
    // As the loop does, in the time that it would sleep.
    if (_rasterising) {
        _host.engine().storePrepared();
    }
    frameDone.dispatch(cost);
}

void Simulator::runFrames(int count) {
    for (int i = 0; i < count && !_host.hasEnded(); ++i) {
        runFrame();
    }
}

void Simulator::run(Seconds time) {
    runFrames(framesIn(time));
}

bool Simulator::runUntil(const std::function<bool()>& condition, Seconds patience) {
    // The condition is tested before the first frame and again after the last one, so it can hold
    // at once even with no patience.
    for (int left = framesIn(patience); !condition(); --left) {
        if (left <= 0 || _host.hasEnded()) {
            return false;
        }
        runFrame();
    }
    return true;
}

void Simulator::away(Seconds time) {
    handle(WindowNotice::hidden);
    // The time passes in one jump with no frames in between: 1.5 seconds are 1500 ms.
    _time.pass(std::llround(time * 1000));
    handle(WindowNotice::shown);
    runFrames();
}

void Simulator::touch(TouchPhase phase, Point position, int finger) {
    handle(PointerInput{finger, phase, position});
}

void Simulator::tap(Point position) {
    touch(TouchPhase::began, position);
    runFrames(TAP_FRAMES);
    touch(TouchPhase::ended, position);
    runFrames();
}

void Simulator::drag(Point from, Point to, int frames) {
    touch(TouchPhase::began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames();
        // With 8 frames the finger moves by eighths, and the last move already lands on the end
        // point before the finger lifts. The cast prevents an integer division, which would give 0
        // until the last step.
        touch(TouchPhase::moved, from + (to - from) * (static_cast<double>(frame) / frames));
    }
    touch(TouchPhase::ended, to);
    runFrames();
}

void Simulator::wheel(Point position, double delta) {
    handle(WheelEvent(position, delta));
    runFrames();
}

void Simulator::pressKey(int keyCode, KeyModifiers modifiers) {
    handle(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, modifiers));
    handle(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, modifiers));
    runFrames();
}

void Simulator::type(const std::string& text) {
    if (_window.hasTextInput()) {
        handle(TextInputEvent(text));
    }
    runFrames();
}

void Simulator::resize(Size size) {
    _window.setSize(size);
    handle(WindowNotice::resized);
    runFrames();
}

Rectangle Simulator::windowBounds(const DisplayObject* object) {
    if (!object || !object->stage()) {
        throw Error("The object is not on a stage");
    }
    return object->boundsUnder(object->getTransformationMatrix(nullptr).then(object->stage()->toWindow()));
}

DisplayObject* Simulator::objectAt(Point position) const {
    return stage().hitTest(stage().fromWindow(position));
}

void Simulator::saveScreenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    // Flushed inside the test, so that a failure to write out buffered bytes is noticed too. A
    // folder that could not be made also shows up here.
    if (!(stream << screenshot().encodePng() << std::flush)) {
        throw Error(fmt::format("Cannot write {}", file.string()));
    }
}

} // namespace vavar
