#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Threads.h"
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
        yieldToFrames();
        auto result = job();
        forgetThreadPictures();
        return result;
    });
}

/// Starts decoding a picture on a thread of its own.
[[nodiscard]] std::future<Result<Bitmap>> decodeInBackground(std::string bytes);

namespace detail {

/// Once one job has waited for a tick of the clock, the others that look in the same millisecond
/// do not wait again.
[[nodiscard]] bool mayAwaitTick(Milliseconds now);
void tickAwaited(Milliseconds now);

} // namespace detail

/// Whether the job has ended. It waits until the scheduler's clock ticks: a real clock thus gets on
/// with its frame, while a virtual one stands still until the job is done, however busy the machine is.
template <class T>
[[nodiscard]] bool hasEnded(const std::future<T>& job) {
    constexpr std::chrono::microseconds WAIT_SLICE{250};
    Scheduler& scheduler = Scheduler::current();
    const Milliseconds start = scheduler.uptime();
    const bool mayWait = detail::mayAwaitTick(start);
    while (job.wait_for(mayWait ? WAIT_SLICE : std::chrono::microseconds(0)) != std::future_status::ready) {
        if (!mayWait || scheduler.uptime() != start) {
            detail::tickAwaited(scheduler.uptime());
            return false;
        }
    }
    return true;
}

/// Decodes a picture on a thread of its own and hands it over in a later turn of the loop, unless
/// the decoder is destroyed first. On a virtual clock that takes no time. Only a few pictures are
/// decoded or waiting to be handed over at a time, in the order that their decoders were made, so
/// that a screenful of large pictures is not all in memory at once.
class PictureDecoder final : public Owner {
public:
    using Completion = Callback<Result<Bitmap>&>;

    static constexpr std::uint64_t MOST_DECODING = 4;
    /// Decoding or waiting to be handed over.
    static constexpr std::uint64_t MOST_AT_ONCE = 8;

    PictureDecoder(std::string bytes, Completion completion);
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder() override;

private:
    struct Turn;

    void poll();

    std::shared_ptr<Turn> _turn;
    std::future<Result<Bitmap>> _picture;
    Completion _completion;
};

} // namespace vavar
