/*
 * Reaches the scheduled call through a weak pointer, so a handle that outlives it does nothing.
 */
#include "runtime/base/Timer.h"

#include "runtime/base/CallQueue.h"

namespace vavar {

void ScheduledCall::cancel() {
    if (const auto call = _call.lock()) {
        call->finished = true;
    }
}

bool ScheduledCall::pending() const {
    const auto call = _call.lock();
    return call && call->active();
}

} // namespace vavar
