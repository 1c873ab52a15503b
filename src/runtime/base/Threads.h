#pragma once

#include "runtime/base/Scheduler.h"

#include <chrono>
#include <future>
#include <memory>
#include <system_error>

namespace vavar {

/// For a thread that works in the background, such as one that decodes pictures: the threads that
/// draw the frames then go first when all the cores are busy.
void yieldToFrames();

/// How long this thread has waited, on the real clock, for work on other threads that the live loop
/// would have left running: for jobs that have not ended and for answers that have not come. Only a
/// clock that moves when told to waits so, to let such work take no virtual time; a measure of the
/// frames leaves this out, since a frame of the live loop never spends it.
[[nodiscard]] double millisecondsWaitedForOthers();

/// Adds its own lifetime to that wait.
class WaitingForOthers {
public:
    WaitingForOthers();
    ~WaitingForOthers();
    WaitingForOthers(const WaitingForOthers&) = delete;
    WaitingForOthers& operator=(const WaitingForOthers&) = delete;

private:
    std::chrono::steady_clock::time_point _start;
};

/// Whether a job on another thread has ended. On a clock that moves only when told to, it waits for
/// the job, which thus takes no time however busy the machine is; on a real one it only looks, and
/// the frame goes on.
template <class Future>
[[nodiscard]] bool hasEnded(const Future& job) {
    if (!Scheduler::current().movesByItself()) {
        const WaitingForOthers waiting;
        job.wait();
        return true;
    }
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Starts work on a thread of its own, as `std::async` does, for work that must neither wait for
/// the pool's turn behind the answers nor yield to the frames: the future waits for the work when
/// it goes. Where the system has no thread to give, the work is done here and now.
template <class Work>
[[nodiscard]] std::future<std::invoke_result_t<Work>> startOnThreadOfItsOwn(Work work) {
    using Made = std::invoke_result_t<Work>;
    const auto shared = std::make_shared<Work>(std::move(work));
    try {
        return std::async(std::launch::async, [shared] { return (*shared)(); });
    } catch (const std::system_error&) {
        std::promise<Made> promise;
        try {
            if constexpr (std::is_void_v<Made>) {
                (*shared)();
                promise.set_value();
            } else {
                promise.set_value((*shared)());
            }
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        return promise.get_future();
    }
}

/// Calls back a little later, to look again at a job that has not ended. Meanwhile the loop may sleep.
inline ScheduledCall lookAgainSoon(Callback<> look) {
    constexpr Milliseconds PATIENCE = 1;
    return Scheduler::current().after(PATIENCE, std::move(look));
}

} // namespace vavar
