/*
 * Finds the thread's client, judges redirects by comparing origins, and delivers an early failure
 * through the scheduler.
 */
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

bool mayRedirect(Redirects policy, const Origin& from, const Origin& to) {
    const bool web = to.scheme == "http" || to.scheme == "https";
    switch (policy) {
    case Redirects::sameOrigin:
        // Compares the fields as they stand, so both origins must already be in lower case, with
        // the default port filled in.
        return web && from == to;
    case Redirects::anyWebHost:
        return web && !(from.scheme == "https" && to.scheme == "http");
    }
    return false;
}

void HttpClient::failLater(std::string error, Completion completion) {
    // Posted, not called, so that the completion never runs inside the call that failed.
    Scheduler::current().post(
        Callback<>::unowned([response = HttpResponse{.error = std::move(error)},
                             completion = std::move(completion)]() mutable { completion(response); }));
}

} // namespace vavar
