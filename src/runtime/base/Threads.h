#pragma once

#include "runtime/base/Scheduler.h"

#include <chrono>
#include <future>

namespace vavar {

/// For a thread that works in the background, such as one that decodes pictures: the threads that
/// draw the frames then go first when all the cores are busy.
void yieldToFrames();

/// Whether a job on another thread has ended. On a clock that moves only when told to, it waits for
/// the job, which thus takes no time however busy the machine is; on a real one it only looks, and
/// the frame goes on.
template <class Future>
[[nodiscard]] bool hasEnded(const Future& job) {
    if (!Scheduler::current().movesByItself()) {
        job.wait();
        return true;
    }
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Calls back a little later, to look again at a job that has not ended. Meanwhile the loop may sleep.
inline ScheduledCall lookAgainSoon(Callback<> look) {
    constexpr Milliseconds PATIENCE = 1;
    return Scheduler::current().after(PATIENCE, std::move(look));
}

} // namespace vavar
