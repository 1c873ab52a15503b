#include "runtime/io/Fetch.h"

#include "runtime/base/Scheduler.h"
#include "runtime/base/Threads.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/HttpClient.h"

#include <future>
#include <memory>

namespace vavar {
namespace {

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
        const auto deliver = [completion = std::move(completion)](const HttpResponse& response) {
            auto bytes = response.ok() ? Result<std::string>(response.body) : Failure{response.error};
            completion(bytes);
        };
        HttpClient::current().send({std::string(address)}, owner ? HttpClient::Completion(owner, deliver)
                                                                 : HttpClient::Completion::unowned(deliver));
        return;
    }
    // The file is read on a thread of its own, so that a screen that asks for many does not wait for
    // the disk in one frame.
    auto bytes = std::make_shared<std::future<Result<std::string>>>(
        std::async(std::launch::async, [package = FileSystem::current().package(), address = std::string(address)] {
            return package.read(address);
        }));
    Scheduler::current().post(Callback<>::unowned(Deliverer{std::move(bytes), std::move(completion)}));
}

} // namespace vavar
