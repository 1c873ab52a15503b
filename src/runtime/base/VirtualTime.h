#pragma once

#include "runtime/base/Scheduler.h"

namespace vavar {

/// A scheduler on a virtual clock, with the means to make its time pass. Tests and tools put one
/// on the stack; every timer then fires at exactly its time, however fast the machine is.
class VirtualTime {
public:
    // The analyzer cannot see the scheduler's constructor, and takes its fields for uninitialised.
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.UninitializedObject)
    explicit VirtualTime(Milliseconds start = VirtualClock::DEFAULT_START) : _clock(start), _scheduler(_clock) {}

    [[nodiscard]] VirtualClock& clock() { return _clock; }
    [[nodiscard]] Scheduler& scheduler() { return _scheduler; }

    /// Runs what was posted, with no time passing.
    void settle() { _scheduler.runDue(); }
    /// Lets wall-clock time pass with no frames, as in the background.
    void pass(Milliseconds time);
    /// Lets the wall-clock time of one frame pass, and leaves running the frame to the caller.
    void passFrameTime();
    void runFrames(int count);
    void run(Seconds time);

private:
    VirtualClock _clock;
    Scheduler _scheduler;
    Milliseconds _framesPassed = 0;
};

} // namespace vavar
