#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Threads.h"

#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace vavar {

/// Frees on a thread of its own what the loop is done with: a value of a few hundred thousand parts
/// takes about as long to free as it took to read.
template <class Held>
void letGoOffFrame(Held held) {
    try {
        std::thread([gone = std::move(held)]() mutable { const Held last = std::move(gone); }).detach();
    } catch (const std::system_error&) {
        // With no thread to spare, it goes here and now.
    }
}

namespace detail {

/// Looks at the work until it has ended, whether or not anybody still wants what it makes: a
/// thread's future that goes waits for its thread, and the loop must not.
template <class Outcome>
struct OffFrameDelivery {
    std::shared_ptr<std::future<Outcome>> outcome;
    Callback<Outcome&> done;

    void operator()() const {
        if (!hasEnded(*outcome)) {
            lookAgainSoon(Callback<>::unowned(*this));
            return;
        }
        Outcome made = outcome->get();
        done(made);
        letGoOffFrame(std::move(made));
    }
};

} // namespace detail

/// Does work that touches nothing of the game's, such as reading a server's answer, on a thread of
/// its own, and hands over what it made in a later turn of the loop, unless the owner of `done` has
/// gone or cancelled its callbacks by then. So a large answer, or one whose text must be mended,
/// holds up no frame. Whatever the work lets go of is freed on its thread too, and what is left of
/// what it made, once `done` has run, on another. On a clock that moves only when told to, the work
/// takes no time.
template <class Outcome, class Work>
void workOffFrame(Work work, Callback<Outcome&> done) {
    auto outcome = std::make_shared<std::future<Outcome>>(
        std::async(std::launch::async, [work = std::move(work)]() mutable -> Outcome {
            yieldToFrames();
            // Whatever the work holds goes here and now, not with the thread's state.
            auto job = std::move(work);
            return job();
        }));
    Scheduler::current().post(
        Callback<>::unowned(detail::OffFrameDelivery<Outcome>{std::move(outcome), std::move(done)}));
}

} // namespace vavar
