/*
 * Looks the clock up at each call, so a newly installed one counts at once.
 */
#include "gamePlatform/data/DataServices.h"

#include "runtime/base/Scheduler.h"

namespace vavar {

Milliseconds currentServerTime() {
    const IServerClock* clock = IServerClock::installed();
    return clock ? clock->serverTime() : Scheduler::current().now();
}

} // namespace vavar
