#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Clock.h"
#include "runtime/io/Service.h"
#include "runtime/io/Url.h"

namespace vavar {

struct HttpRequest {
    enum class Method { get, post };

    static constexpr Milliseconds DEFAULT_TIMEOUT = 20'000;
    static constexpr Milliseconds DEFAULT_LIMIT = 30'000;

    std::string url;
    Method method = Method::get;
    /// The body of a POST; a GET adds them to its query.
    FormFields fields;
    /// How long nothing may arrive before the request fails, on the scheduler's clock.
    Milliseconds timeout = DEFAULT_TIMEOUT;
    /// How long the whole request may take, on the same clock: an answer that trickles in
    /// fails then too, however steadily it comes.
    Milliseconds limit = DEFAULT_LIMIT;
};

struct HttpResponse {
    /// 0 if no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed: no connection, a time-out, or a status that is no success. It does
    /// not hold the address, which may carry a token.
    std::string error;

    [[nodiscard]] bool ok() const { return error.empty(); }
};

/// The network. Every request is answered exactly once, in a later turn of the loop, unless its
/// callback's owner goes or cancels its callbacks first: that is how a request is cancelled.
class HttpClient : public Service<HttpClient> {
public:
    using Completion = Callback<const HttpResponse&>;

    /// Throws if this thread has none.
    [[nodiscard]] static HttpClient& current();

    virtual ~HttpClient() = default;

    /// Only "http" and "https" addresses are served.
    virtual void send(const HttpRequest& request, Completion completion) = 0;

    /// False if the device has no network at all.
    [[nodiscard]] virtual bool isOnline() const = 0;

protected:
    static void failLater(std::string error, Completion completion);
};

} // namespace vavar
