#include "runtime/io/Fetch.h"

#include "runtime/base/Scheduler.h"
#include "runtime/base/Threads.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace vavar {
namespace {

/// Reads the package's files one after the other, in the order they were asked for, on a thread of
/// its own that gives way to the frames.
class Reader {
public:
    static Reader& shared() {
        static Reader reader;
        return reader;
    }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_one();
        _thread.join();
    }

    std::future<Result<std::string>> read(Directory package, std::string address) {
        std::promise<Result<std::string>> promise;
        auto bytes = promise.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back({std::move(package), std::move(address), std::move(promise)});
        }
        _changed.notify_one();
        return bytes;
    }

private:
    struct Job {
        Directory package;
        std::string address;
        std::promise<Result<std::string>> bytes;
    };

    Reader() : _thread([this] { run(); }) {}

    void run() {
        yieldToFrames();
        for (;;) {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job.bytes.set_value(job.package.read(job.address));
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _thread;
};

/// Hands a file over once it has been read.
struct Deliverer {
    std::shared_ptr<std::future<Result<std::string>>> bytes;
    FetchCompletion completion;

    void operator()() const {
        if (!completion) {
            return;
        }
        if (!hasEnded(*bytes)) {
            lookAgainSoon(Callback<>::unowned(*this));
            return;
        }
        auto read = bytes->get();
        completion(read);
    }
};

} // namespace

void fetch(std::string_view address, FetchCompletion completion) {
    if (!completion) {
        return;
    }
    const Owner* owner = completion.owner();
    if (isWebAddress(address)) {
        const auto deliver = [completion = std::move(completion)](HttpResponse& response) {
            auto bytes = response.ok() ? Result<std::string>(std::move(response.body)) : Failure{response.error};
            completion(bytes);
        };
        // What is fetched from the web is content (pictures, sounds, the asset host's files), which
        // carries no token and which its hosts commonly serve from elsewhere.
        HttpClient::current().send({.url = std::string(address), .redirects = Redirects::anyWebHost},
                                   owner ? HttpClient::Completion(owner, deliver)
                                         : HttpClient::Completion::unowned(deliver));
        return;
    }
    // The file is read on another thread, so that a screen that asks for many does not wait for the
    // disk in one frame.
    auto bytes = std::make_shared<std::future<Result<std::string>>>(
        Reader::shared().read(FileSystem::current().package(), std::string(address)));
    Scheduler::current().post(Callback<>::unowned(Deliverer{std::move(bytes), std::move(completion)}));
}

} // namespace vavar
