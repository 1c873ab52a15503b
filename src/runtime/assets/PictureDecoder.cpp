#include "runtime/assets/PictureDecoder.h"

#include "runtime/base/Scheduler.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vavar {
namespace {

constexpr std::chrono::microseconds WAIT_SLICE{250};
constexpr unsigned MOST_THREADS = 4;

/// A few threads that decode pictures in the order asked. A map's worth of pictures at once thus
/// neither crowds out the frames nor holds all their buffers at the same time.
class DecodingThreads {
public:
    static DecodingThreads& shared() {
        static DecodingThreads threads;
        return threads;
    }

    DecodingThreads(const DecodingThreads&) = delete;
    DecodingThreads& operator=(const DecodingThreads&) = delete;

    ~DecodingThreads() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }

    std::future<Result<Bitmap>> decode(std::string bytes) {
        Task task([bytes = std::move(bytes)] { return Bitmap::decode(bytes); });
        std::future<Result<Bitmap>> picture = task.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _tasks.push_back(std::move(task));
            if (_threads.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_THREADS) &&
                _tasks.size() > _idle) {
                _threads.emplace_back([this] { work(); });
            }
        }
        _wake.notify_one();
        return picture;
    }

private:
    using Task = std::packaged_task<Result<Bitmap>()>;

    DecodingThreads() = default;

    void work() {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(_mutex);
                ++_idle;
                _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
                --_idle;
                if (_stopping) {
                    break;
                }
                task = std::move(_tasks.front());
                _tasks.pop_front();
            }
            task();
        }
        // SDL frees what it keeps for a thread by itself only on the threads that it started.
        SDL_TLSCleanup();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Task> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

} // namespace

PictureDecoder::PictureDecoder(std::string bytes, Completion completion)
    : _picture(DecodingThreads::shared().decode(std::move(bytes))), _completion(std::move(completion)) {
    Scheduler::current().post({this, &PictureDecoder::poll});
}

// Waiting ends when the scheduler's clock ticks. A real clock thus gets on with its frame, while
// a virtual one stands still until the picture is there, however busy the machine is.
void PictureDecoder::poll() {
    Scheduler& scheduler = Scheduler::current();
    const Milliseconds start = scheduler.uptime();
    while (_picture.wait_for(WAIT_SLICE) != std::future_status::ready) {
        if (scheduler.uptime() != start) {
            scheduler.post({this, &PictureDecoder::poll});
            return;
        }
    }
    auto picture = _picture.get();
    const Completion completion = std::move(_completion);
    completion(picture);
}

} // namespace vavar
