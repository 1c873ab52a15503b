/*
 * Tracks each thread's current scheduler and turns waits into due times on the clock's uptime. A
 * scheduler remembers the one it replaced and puts it back when destroyed, so nested ones must go
 * in reverse order.
 */
#include "runtime/base/Scheduler.h"

#include "runtime/base/Errors.h"

#include <algorithm>

namespace vavar {
namespace {

thread_local Scheduler* currentScheduler = nullptr;

// A callback that keeps posting itself must not hold up the frame for ever.
constexpr int MOST_CALLS_IN_A_TURN = 10'000;
// Bounds a wait so that adding it to the uptime does not overflow.
constexpr Milliseconds LONGEST_WAIT = Milliseconds{1} << 52;

} // namespace

Scheduler& Scheduler::current() {
    if (!currentScheduler) {
        throw Error("This thread has no scheduler");
    }
    return *currentScheduler;
}

Scheduler::Scheduler(const Clock& clock) : _clock(clock), _previous(std::exchange(currentScheduler, this)) {}

Scheduler::~Scheduler() {
    currentScheduler = _previous;
}

ScheduledCall Scheduler::after(Milliseconds wait, Callback<> callback) {
    return _timers.add(uptime() + std::clamp<Milliseconds>(wait, 0, LONGEST_WAIT), std::move(callback), _lifetime);
}

ScheduledCall Scheduler::every(Milliseconds period, Callback<> callback) {
    // A period of at least 1 keeps a repeating timer from falling due again at the same moment.
    period = std::clamp<Milliseconds>(period, 1, LONGEST_WAIT);
    return _timers.add(uptime() + period, std::move(callback), _lifetime, period);
}

void Scheduler::runDue() {
    // Read once, so timers due after this moment are left for a later turn.
    const Milliseconds start = uptime();
    for (int calls = 0; calls < MOST_CALLS_IN_A_TURN && _timers.runNext(start); ++calls) {
    }
}

std::optional<Milliseconds> Scheduler::timeToNextTimer() {
    const auto due = _timers.nextDue();
    // An overdue timer gives 0, not a negative wait.
    return due ? std::optional(std::max<Milliseconds>(*due - uptime(), 0)) : std::nullopt;
}

} // namespace vavar
