/*
 * Runs small jobs on an OffFramePool and checks how many threads they use, in what order they
 * start and where their answers arrive. workOffFrame() does the work away from the loop and hands
 * the answer to a callback in a later turn, while submit() gives a bare job to be polled with
 * hasEnded(). A pool can be given its own way to start threads, which lets the tests act out a
 * system that has none left.
 */
#include "runtime/base/OffFrame.h"

#include "runtime/base/VirtualTime.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <system_error>

namespace vavar {
namespace {

using testing::ElementsAreArray;

/// Starts the first `spare` threads that it is asked for, and then none.
OffFramePool::ThreadStarter sparing(int spare) {
    // The count is shared because a std::function copies what it holds, and each copy would
    // otherwise have threads of its own to spare.
    return [left = std::make_shared<int>(spare)](std::function<void()> body) {
        if (--*left < 0) {
            // The same exception that std::thread throws when the system refuses a thread.
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return std::thread(std::move(body));
    };
}

TEST(OffFrameTest, ManyAnswersShareAFewThreadsAndAreHandedOverInTheirOrder) {
    VirtualTime time;
    Owner owner;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<int> handedOver;
    constexpr int ANSWERS = 64;
    for (int answer = 0; answer < ANSWERS; ++answer) {
        workOffFrame<int>(
            [&, answer] {
                {
                    // The work runs on several threads at once. `handedOver` needs no lock, as the
                    // callbacks run on the loop.
                    const std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                // Long enough that a thread for each answer would have them all at once.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return answer;
            },
            Callback<int&>(&owner, [&](int& made) { handedOver.push_back(made); }));
    }
    // Answers wait for a turn of the loop even if their work is already done.
    EXPECT_TRUE(handedOver.empty());
    time.settle();

    std::vector<int> inOrder(ANSWERS);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    // Jobs may end in a different order on several threads, but the answers keep the order in
    // which they were asked for.
    EXPECT_THAT(handedOver, ElementsAreArray(inOrder));
    EXPECT_LE(threads.size(), OffFramePool::MOST_THREADS);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    EXPECT_LE(OffFramePool::shared().threads(), OffFramePool::MOST_THREADS);
}

TEST(OffFrameTest, AFullPoolQueuesJobsThatStartInTheirOrder) {
    const SystemClock clock;
    Scheduler scheduler(clock);
    // One thread, so that the order in which jobs start is the order in which it takes them.
    OffFramePool pool(1);
    std::promise<void> open;
    // Shared, since all eight jobs wait for the same opening. The first holds the only thread
    // until then, so the other seven have to queue.
    const std::shared_future<void> gate = open.get_future().share();
    std::mutex mutex;
    std::vector<int> started;
    std::vector<std::shared_ptr<OffFramePool::Job>> jobs;
    for (int job = 0; job < 8; ++job) {
        jobs.push_back(pool.submit([&, job] {
            {
                const std::lock_guard lock(mutex);
                started.push_back(job);
            }
            gate.wait();
        }));
    }
    EXPECT_EQ(pool.threads(), 1U);
    // The last job cannot have ended while the gate is closed.
    EXPECT_FALSE(pool.hasEnded(*jobs.back()));
    open.set_value();
    for (const auto& job : jobs) {
        while (!pool.hasEnded(*job)) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(pool.threads(), 1U);
    EXPECT_THAT(started, ElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(OffFrameTest, WithNoThreadToBeHadTheLoopDoesTheWorkInALaterTurn) {
    struct Case {
        const char* name;
        int spare;
    };
    // Without a thread the loop does all six jobs itself. With a single one that thread does them
    // all, and the refusal of a second sends none to the loop.
    for (const Case& test : {Case{"no thread at all", 0}, Case{"one thread and no more", 1}}) {
        SCOPED_TRACE(test.name);
        OffFramePool pool(OffFramePool::MOST_THREADS, sparing(test.spare));
        VirtualTime time;
        Owner owner;
        // Needs no lock, since either the loop or the one thread does all the work, and it is read
        // only after settle().
        std::vector<std::thread::id> workedOn;
        int onAThreadOfThePool = 0;
        int handedOver = 0;
        for (int answer = 0; answer < 6; ++answer) {
            workOffFrame<int>(
                [&] {
                    workedOn.push_back(std::this_thread::get_id());
                    onAThreadOfThePool += OffFramePool::onItsThread() ? 1 : 0;
                    return 1;
                },
                Callback<int&>(&owner, [&](int& made) { handedOver += made; }), pool);
        }
        // Even when the loop has to do the work, it is not handed over from within the call.
        EXPECT_EQ(handedOver, 0);
        time.settle();
        EXPECT_EQ(handedOver, 6);
        EXPECT_EQ(pool.threads(), static_cast<std::size_t>(test.spare));
        const bool onTheLoop = test.spare == 0;
        EXPECT_EQ(std::ranges::count(workedOn, std::this_thread::get_id()), onTheLoop ? 6 : 0);
        EXPECT_EQ(onAThreadOfThePool, onTheLoop ? 0 : 6);
    }
}

TEST(OffFrameTest, AFutureComesEvenWithNoThreadToBeHad) {
    OffFramePool pool(OffFramePool::MOST_THREADS, sparing(0));
    // Starts as true, so that the check shows submit() has written to it.
    bool queued = true;
    const auto job = pool.submit([] {}, &queued);
    EXPECT_FALSE(queued);
    const VirtualTime time;
    EXPECT_TRUE(pool.hasEnded(*job));
    // No thread will ever fulfil this future, so get() would wait forever unless the work were
    // done without one.
    EXPECT_EQ(startOffFrame([] { return 7; }, pool).get(), 7);
}

} // namespace
} // namespace vavar
