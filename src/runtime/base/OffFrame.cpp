/*
 * Runs jobs on a small set of threads that grows on demand, with the asking thread as the
 * fallback. A job goes from queue through the deque to serve, and runHere runs it and marks it
 * ended, which is what hasEnded looks for. One mutex guards the deque, the idle count and the
 * jobs' stages; runHere lets go of it while the job itself runs.
 */
#include "runtime/base/OffFrame.h"

#include "runtime/base/Log.h"

#include <system_error>

namespace vavar {

namespace {
thread_local bool servingAPool = false;
} // namespace

OffFramePool& OffFramePool::shared() {
    static OffFramePool pool;
    return pool;
}

OffFramePool::OffFramePool(std::size_t mostThreads, ThreadStarter start)
    : _mostThreads(mostThreads),
      _start(start ? std::move(start) : [](std::function<void()> body) { return std::thread(std::move(body)); }) {}

OffFramePool::~OffFramePool() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _queued.notify_all();
    // Joined without the mutex, which each thread needs to see that the pool is stopping.
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

bool OffFramePool::queue(const std::shared_ptr<Job>& job) {
    std::unique_lock lock(_mutex);
    if (!makeRoom(lock)) {
        return false;
    }
    // Set only if a thread exists. Otherwise the job stays out of the deque, and hasEnded runs it.
    job->_onThread = true;
    _queue.push_back(job);
    lock.unlock();
    _queued.notify_one();
    return true;
}

bool OffFramePool::makeRoom(std::unique_lock<std::mutex>& /*lock*/) {
    // A job that is queued already is about to take an idle thread.
    if (_idle > _queue.size() || _threads.size() >= _mostThreads) {
        return !_threads.empty();
    }
    try {
        // The mutex is held here, so the new thread cannot look at the deque before queue has
        // added the job.
        _threads.push_back(_start([this] { serve(); }));
    } catch (const std::system_error& error) {
        // The jobs wait for the threads there are, or for the loop.
        if (!std::exchange(_short, true)) {
            logWarning("OffFramePool: WARNING! No thread could be started beside the {} there are: {}", _threads.size(),
                       error.what());
        }
    }
    return !_threads.empty();
}

void OffFramePool::serve() {
    servingAPool = true;
    yieldToFrames();
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _queued.wait(lock, [this] { return _stopping || !_queue.empty(); });
        --_idle;
        // Checked before the deque, so jobs still waiting are dropped.
        if (_stopping) {
            return;
        }
        // This reference keeps the job alive while it runs, even if the submitter has let go of
        // it.
        const std::shared_ptr<Job> job = std::move(_queue.front());
        _queue.pop_front();
        runHere(*job, lock);
    }
}

void OffFramePool::runHere(Job& job, std::unique_lock<std::mutex>& lock) {
    job._stage = Job::Stage::running;
    lock.unlock();
    try {
        job.run();
    } catch (...) {
        // Every job of the game catches its own; a thread of the pool must not end for one that did not.
    }
    // The stage changes under the mutex, so a waiter in hasEnded cannot miss the change between
    // its check and its sleep.
    lock.lock();
    job._stage = Job::Stage::ended;
    _ended.notify_all();
}

bool OffFramePool::hasEnded(Job& job) {
    std::unique_lock lock(_mutex);
    // No thread will take this job, so the caller runs it.
    if (job._stage == Job::Stage::queued && !job._onThread) {
        runHere(job, lock);
        return true;
    }
    if (Scheduler::current().movesByItself()) {
        return job._stage == Job::Stage::ended;
    }
    const WaitingForOthers waiting;
    _ended.wait(lock, [&] { return job._stage == Job::Stage::ended; });
    return true;
}

bool OffFramePool::onItsThread() {
    return servingAPool;
}

std::size_t OffFramePool::threads() const {
    const std::lock_guard lock(_mutex);
    return _threads.size();
}

} // namespace vavar
