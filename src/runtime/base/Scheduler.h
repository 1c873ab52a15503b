#pragma once

#include "runtime/base/CallQueue.h"
#include "runtime/base/FrameClock.h"

namespace vavar {

/// The one source of "later": timers on the wall clock, which also run in the background, and
/// the frame clock for everything that is seen. Making a scheduler installs it as its thread's
/// current one until it goes.
class Scheduler {
public:
    /// Throws if this thread has none.
    [[nodiscard]] static Scheduler& current();

    explicit Scheduler(const Clock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    [[nodiscard]] Milliseconds now() const { return _clock.now(); }
    [[nodiscard]] Milliseconds uptime() const { return _clock.uptime(); }
    [[nodiscard]] bool movesByItself() const { return _clock.movesByItself(); }
    [[nodiscard]] FrameClock& frames() { return _frames; }

    ScheduledCall after(Milliseconds wait, Callback<> callback);
    ScheduledCall every(Milliseconds period, Callback<> callback);
    /// Calls back as soon as the code that is running has returned to the loop.
    ScheduledCall post(Callback<> callback) { return after(0, std::move(callback)); }

    /// Runs the timers that are due, earliest first. The loop calls it once a turn.
    void runDue();
    /// How long the loop may sleep; nothing if no timer is waiting.
    [[nodiscard]] std::optional<Milliseconds> timeToNextTimer();

private:
    const Clock& _clock;
    Scheduler* _previous;
    Owner _lifetime;
    detail::CallQueue _timers;
    FrameClock _frames;
};

} // namespace vavar
