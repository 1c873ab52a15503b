#include "runtime/io/HttpClient.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Scheduler.h"

namespace vavar {

HttpClient& HttpClient::current() {
    if (!installed()) {
        throw Error("This thread has no HTTP client");
    }
    return *installed();
}

void HttpClient::failLater(std::string error, Completion completion) {
    const HttpResponse response{.error = std::move(error)};
    Scheduler::current().post(
        Callback<>::unowned([response, completion = std::move(completion)] { completion(response); }));
}

} // namespace vavar
