/*
 * Moves the virtual clock from timer to timer and runs what is due at each stop.
 */
#include "runtime/base/VirtualTime.h"

#include <algorithm>
#include <cmath>

namespace vavar {

void VirtualTime::pass(Milliseconds time) {
    settle();
    while (time > 0) {
        // At least 1, so that an overdue timer cannot stall the loop, and at most the time left.
        const Milliseconds step = std::clamp<Milliseconds>(_scheduler.timeToNextTimer().value_or(time), 1, time);
        _clock.advance(step);
        time -= step;
        settle();
    }
}

// Frames last 16 or 17 ms, so that sixty of them make exactly a second.
void VirtualTime::passFrameTime() {
    const Milliseconds start = _framesPassed * 1000 / FrameClock::FRAME_RATE;
    // Rounding the running total rather than each frame keeps errors from adding up: frames end at
    // 16, 33 and 50 ms.
    const Milliseconds end = ++_framesPassed * 1000 / FrameClock::FRAME_RATE;
    pass(end - start);
}

void VirtualTime::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        passFrameTime();
        _scheduler.frames().advance(1.0 / FrameClock::FRAME_RATE);
    }
    settle();
}

void VirtualTime::run(Seconds time) {
    runFrames(static_cast<int>(std::lround(time * FrameClock::FRAME_RATE)));
}

} // namespace vavar
