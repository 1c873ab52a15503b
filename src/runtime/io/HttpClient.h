#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Deadline.h"
#include "runtime/io/Service.h"
#include "runtime/io/Url.h"

namespace vavar {

/// Where a request may be sent on when its server answers that what it asked for is elsewhere.
/// Each hop is checked before it is taken; a redirect that is refused ends the request as failed.
enum class Redirects {
    /// Only to the same scheme, host and port. The game's own services carry the player's token in
    /// their paths, so a server that points them elsewhere must not take them there.
    sameOrigin,
    /// To any web host, but never from https to http. Pictures and sounds, avatars most of all, are
    /// commonly served from wherever their host sends them.
    anyWebHost,
};

/// The scheme, host and port of an address, in lower case, and with the scheme's own port where
/// the address names none.
struct Origin {
    std::string scheme;
    std::string host;
    int port = 0;

    bool operator==(const Origin&) const = default;
};

/// Whether a request that was sent to `from` may follow a redirect to `to`. Only http and https
/// are ever followed.
[[nodiscard]] bool mayRedirect(Redirects policy, const Origin& from, const Origin& to);

struct HttpRequest {
    enum class Method { get, post };

    static constexpr Milliseconds DEFAULT_TIMEOUT = 20'000;
    static constexpr Milliseconds DEFAULT_LIMIT = Deadline::OUTSIDE_WORLD;
    /// The largest answer that the game can use. The largest that it asks for are the batches of
    /// fifty friends' records: with 5,000 friends the largest is 0.27 MB, and fifty friends who have
    /// all reached the last level would make under 1 MB. The pictures of the remote asset folder are
    /// at most about 2.3 MB. A limit of 8 MiB leaves room to grow, and keeps a hostile or broken
    /// server from filling a phone's memory before anything reads what it sent.
    static constexpr std::size_t LARGEST_ANSWER = std::size_t{8} << 20;

    std::string url;
    Method method = Method::get;
    /// The body of a POST; a GET adds them to its query.
    FormFields fields;
    /// How long nothing may arrive, not a header nor a byte of the body, before the request fails,
    /// on the scheduler's clock.
    Milliseconds timeout = DEFAULT_TIMEOUT;
    /// How long the whole request may take, on the same clock: an answer that trickles in
    /// fails then too, however steadily it comes.
    Milliseconds limit = DEFAULT_LIMIT;
    Redirects redirects = Redirects::sameOrigin;
    /// An answer that grows past it is cut off as it arrives, and the request fails.
    std::size_t largestAnswer = LARGEST_ANSWER;
};

struct HttpResponse {
    /// 0 if no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed: no connection, a time-out, a refused redirect, an answer too large,
    /// or a status that is no success. It does not hold the address, which may carry a token.
    std::string error;

    [[nodiscard]] bool ok() const { return error.empty(); }
};

/// The network. Every request is answered exactly once, in a later turn of the loop, unless its
/// callback's owner goes or cancels its callbacks first: that is how a request is cancelled. The
/// answer is the callback's to keep: a large body is moved on, not copied.
class HttpClient : public Service<HttpClient> {
public:
    using Completion = Callback<HttpResponse&>;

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
