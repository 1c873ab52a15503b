/*
 * Starts each delay on the current thread's scheduler and files owned ones in a per-thread table,
 * so `remove` must run on the thread that added them.
 */
#include "common/utils/SmartDelay.h"

#include "common/utils/OwnerTable.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

namespace {
thread_local OwnerTable<std::vector<ScheduledCall>> delays;
}

SmartDelay::SmartDelay(Callback<> callback, Milliseconds delay, const Owner* owner) {
    if (owner) {
        add(owner, Scheduler::current().after(delay, {owner, [callback = std::move(callback)] { callback(); }}));
    } else {
        Scheduler::current().after(delay, std::move(callback));
    }
}

void SmartDelay::add(const Owner* owner, ScheduledCall call) {
    auto& calls = delays.of(*owner);
    // Calls that have run are dropped here, so a long-lived owner's list stays short.
    std::erase_if(calls, [](const ScheduledCall& earlier) { return !earlier.pending(); });
    calls.push_back(std::move(call));
}

void SmartDelay::remove(const Owner* owner) {
    // The list leaves the table first, so the loop walks calls that nothing else can reach.
    auto calls = std::move(delays.of(*owner));
    delays.forget(*owner);
    for (ScheduledCall& call : calls) {
        call.cancel();
    }
}

} // namespace vavar
