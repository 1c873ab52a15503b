#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Threads.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vavar {

/// The few threads that do the game's work off the frame: reading the servers' answers, decoding
/// pictures and freeing what the loop is done with. Jobs start in the order they were handed in, as
/// soon as a thread is free; no job may wait for the loop, so every job ends. A thread is started
/// only when a job finds none free, up to `MOST_THREADS`; where none can be started at all, the
/// loop does the jobs itself, each in a later turn (`hasEnded`), so nothing is lost and nothing
/// waits for ever.
class OffFramePool {
public:
    static constexpr std::size_t MOST_THREADS = 4;

    /// Starts a thread that runs `body`; it throws `std::system_error` when the system has none to give.
    using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

    class Job {
    public:
        virtual ~Job() = default;

    private:
        friend class OffFramePool;
        enum class Stage { queued, running, ended };

        /// Lets go of what the job held, on the thread that ran it. A job catches its own failures.
        virtual void run() = 0;

        Stage _stage = Stage::queued;
        /// Waiting for a thread of the pool, rather than for the loop.
        bool _onThread = false;
    };

    /// The pool that the game shares.
    [[nodiscard]] static OffFramePool& shared();

    explicit OffFramePool(std::size_t mostThreads = MOST_THREADS, ThreadStarter start = {});
    /// Drops the jobs that have not started, and waits for those that have.
    ~OffFramePool();
    OffFramePool(const OffFramePool&) = delete;
    OffFramePool& operator=(const OffFramePool&) = delete;

    /// Queues the work. Where the pool has no thread and could not start one, `queuedOnThread` is
    /// set false: the work then waits for whoever asks after it (`hasEnded`).
    template <class Work>
    std::shared_ptr<Job> submit(Work work, bool* queuedOnThread = nullptr) {
        auto job = std::make_shared<JobOf<Work>>(std::move(work));
        const bool onThread = queue(job);
        if (queuedOnThread) {
            *queuedOnThread = onThread;
        }
        return job;
    }

    /// Whether the job has ended. On a clock that moves only when told to it waits for the job, so
    /// that the work takes no time; on a real one it only looks. A job that no thread can take is
    /// done here and now, by the caller.
    [[nodiscard]] bool hasEnded(Job& job);

    /// How many threads the pool has started.
    [[nodiscard]] std::size_t threads() const;

    /// Whether the calling thread is one of a pool's, rather than one that does a job itself, such
    /// as the loop when no thread could be started.
    [[nodiscard]] static bool onItsThread();

private:
    template <class Work>
    class JobOf final : public Job {
    public:
        explicit JobOf(Work work) : _work(std::move(work)) {}

    private:
        void run() override {
            std::optional<Work> work = std::move(_work);
            _work.reset();
            (*work)();
        }

        std::optional<Work> _work;
    };

    bool queue(const std::shared_ptr<Job>& job);
    /// With the lock held: starts a thread if every one is busy and there is room for one. False if
    /// the pool has none at all.
    bool makeRoom(std::unique_lock<std::mutex>& lock);
    void serve();
    /// Runs the job, here, and marks it ended.
    void runHere(Job& job, std::unique_lock<std::mutex>& lock);

    const std::size_t _mostThreads;
    const ThreadStarter _start;
    mutable std::mutex _mutex;
    /// A job was queued, or the pool is stopping.
    std::condition_variable _queued;
    /// A job has ended.
    std::condition_variable _ended;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    /// A thread could not be started, and that has been told.
    bool _short = false;
    bool _stopping = false;
};

/// Frees off the frame what the loop is done with: a value of a few hundred thousand parts takes
/// about as long to free as it took to read. With no thread to spare it goes here and now.
template <class Held>
void letGoOffFrame(Held held) {
    auto gone = std::make_shared<std::optional<Held>>(std::move(held));
    bool onThread = false;
    OffFramePool::shared().submit([gone] { gone->reset(); }, &onThread);
    if (!onThread) {
        gone->reset();
    }
}

namespace detail {

template <class Outcome>
struct OffFrameSlot {
    std::optional<Outcome> outcome;
    std::exception_ptr failure;
};

/// Looks at the work until it has ended, whether or not anybody still wants what it makes.
template <class Outcome>
struct OffFrameDelivery {
    OffFramePool* pool;
    std::shared_ptr<OffFramePool::Job> job;
    std::shared_ptr<OffFrameSlot<Outcome>> slot;
    Callback<Outcome&> done;

    void operator()() const {
        if (!pool->hasEnded(*job)) {
            lookAgainSoon(Callback<>::unowned(*this));
            return;
        }
        if (slot->failure) {
            std::rethrow_exception(slot->failure);
        }
        done(*slot->outcome);
        letGoOffFrame(std::move(slot->outcome));
    }
};

} // namespace detail

/// Does work that touches nothing of the game's, such as reading a server's answer, on a thread of
/// the pool, and hands over what it made in a later turn of the loop, unless the owner of `done` has
/// gone or cancelled its callbacks by then. So a large answer, or one whose text must be mended,
/// holds up no frame. Whatever the work lets go of is freed on its thread too, and what is left of
/// what it made, once `done` has run, on another turn of the pool. On a clock that moves only when
/// told to, the work takes no time.
template <class Outcome, class Work>
void workOffFrame(Work work, Callback<Outcome&> done, OffFramePool& pool = OffFramePool::shared()) {
    auto slot = std::make_shared<detail::OffFrameSlot<Outcome>>();
    auto job = pool.submit([work = std::move(work), slot]() mutable {
        try {
            slot->outcome.emplace(work());
        } catch (...) {
            slot->failure = std::current_exception();
        }
    });
    Scheduler::current().post(Callback<>::unowned(
        detail::OffFrameDelivery<Outcome>{&pool, std::move(job), std::move(slot), std::move(done)}));
}

/// Starts a job off the frame and gives its future. With no thread to be had, the job is done here.
template <class Work>
[[nodiscard]] std::future<std::invoke_result_t<Work>> startOffFrame(Work work,
                                                                    OffFramePool& pool = OffFramePool::shared()) {
    using Made = std::invoke_result_t<Work>;
    auto promise = std::make_shared<std::promise<Made>>();
    std::future<Made> made = promise->get_future();
    const auto fulfil = [promise](Work& job) {
        try {
            if constexpr (std::is_void_v<Made>) {
                job();
                promise->set_value();
            } else {
                promise->set_value(job());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    };
    auto shared = std::make_shared<std::optional<Work>>(std::move(work));
    bool onThread = false;
    const auto job = pool.submit(
        [shared, fulfil] {
            fulfil(**shared);
            shared->reset();
        },
        &onThread);
    if (!onThread) {
        // Nobody looks after it in a later turn: a future is waited on, and must come.
        (void)pool.hasEnded(*job);
    }
    return made;
}

} // namespace vavar
