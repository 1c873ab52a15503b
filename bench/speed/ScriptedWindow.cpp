/*
 * Feeds scripted gestures to the live loop and times its frames. Gestures go into a queue with the
 * moment at which each input is due; collectInput calls the script when that queue is empty and no
 * pause is running, sleeps, and hands over what has fallen due. The frame's clock starts there and
 * stops in present, which reports the time and the draw calls.
 */
#include "ScriptedWindow.h"

#include <thread>

namespace vavar::bench {
namespace {

constexpr auto GESTURE_STEP = std::chrono::milliseconds(17);
constexpr int DRAG_STEPS = 8;

} // namespace

void ScriptedWindow::queue(WindowInput input, Stopwatch::duration later) {
    // collectInput looks only at the front, so inputs have to be queued in the order in which they
    // fall due.
    _queued.push_back({Stopwatch::now() + later, std::move(input)});
}

void ScriptedWindow::tap(Point position) {
    queue(PointerInput{1, TouchPhase::began, position});
    queue(PointerInput{1, TouchPhase::ended, position}, 3 * GESTURE_STEP);
}

void ScriptedWindow::drag(Point from, Point to) {
    queue(PointerInput{1, TouchPhase::began, from});
    // Step 4 of 8 is halfway and due after 68 ms; the last move comes at 136 ms and the release at
    // 153 ms.
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        const Point at = from + (to - from) * (static_cast<double>(step) / DRAG_STEPS);
        queue(PointerInput{1, TouchPhase::moved, at}, step * GESTURE_STEP);
    }
    queue(PointerInput{1, TouchPhase::ended, to}, (DRAG_STEPS + 1) * GESTURE_STEP);
}

GraphicsDevice& ScriptedWindow::graphics() {
    if (!_device) {
        // The counting wrapper is made on the first request and kept, since it holds the count
        // between frames.
        _device.emplace(_screen.graphics());
    }
    return *_device;
}

void ScriptedWindow::collectInput(std::vector<WindowInput>& inputs, Milliseconds patience) {
    const auto now = Stopwatch::now();
    if (_queued.empty() && now >= _pausedUntil) {
        _step();
    }
    // As a system would, it sleeps as long as the loop allows, but wakes up for the script.
    auto wakeUp = now + std::chrono::milliseconds(patience);
    if (_pausedUntil > now) {
        wakeUp = std::min(wakeUp, _pausedUntil);
    }
    if (!_queued.empty()) {
        wakeUp = std::min(wakeUp, _queued.front().due);
    }
    std::this_thread::sleep_until(wakeUp);
    // The script's own looking around is no part of the frame.
    _frameStart = Stopwatch::now();
    // The clock is read again for each input, as time has passed in the sleep.
    while (!_queued.empty() && _queued.front().due <= Stopwatch::now()) {
        inputs.push_back(std::move(_queued.front().input));
        _queued.pop_front();
    }
}

void ScriptedWindow::present() {
    _screen.present();
    const double frameMs = std::chrono::duration<double, std::milli>(Stopwatch::now() - _frameStart).count();
    _frameDone(frameMs, _device ? _device->takeDrawCalls() : 0);
}

} // namespace vavar::bench
