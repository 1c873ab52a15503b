#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Scheduler.h"
#include "runtime/display/Bitmap.h"

#include <future>

namespace vavar {

/// Frees what the picture library keeps for the calling thread, which it does by itself only on
/// threads that it started.
void forgetThreadPictures();

/// Starts a job that decodes pictures, and touches nothing else, on a thread of its own.
template <class Job>
[[nodiscard]] std::future<std::invoke_result_t<Job>> decodeOnOwnThread(Job job) {
    return std::async(std::launch::async, [job = std::move(job)] {
        auto result = job();
        forgetThreadPictures();
        return result;
    });
}

/// Starts decoding a picture on a thread of its own.
[[nodiscard]] std::future<Result<Bitmap>> decodeInBackground(std::string bytes);

/// Whether the job has ended. It waits until the scheduler's clock ticks: a real clock thus gets on
/// with its frame, while a virtual one stands still until the job is done, however busy the machine is.
template <class T>
[[nodiscard]] bool hasEnded(const std::future<T>& job) {
    constexpr std::chrono::microseconds WAIT_SLICE{250};
    Scheduler& scheduler = Scheduler::current();
    const Milliseconds start = scheduler.uptime();
    while (job.wait_for(WAIT_SLICE) != std::future_status::ready) {
        if (scheduler.uptime() != start) {
            return false;
        }
    }
    return true;
}

/// Decodes a picture on a thread of its own and hands it over in a later turn of the loop, unless
/// the decoder is destroyed first. On a virtual clock that takes no time.
class PictureDecoder final : public Owner {
public:
    using Completion = Callback<Result<Bitmap>&>;

    PictureDecoder(std::string bytes, Completion completion);

private:
    void poll();

    std::future<Result<Bitmap>> _picture;
    Completion _completion;
};

} // namespace vavar
