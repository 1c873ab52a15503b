#pragma once

#include "runtime/base/Timer.h"
#include "runtime/io/HttpClient.h"

#include <vector>

namespace vavar {

class CurlTransfer;

/// HTTP through libcurl, polled by a timer of the scheduler while requests are in flight.
/// Certificates are verified, and a loopback address is never sent to a proxy.
class CurlHttpClient final : public HttpClient, private Owner {
public:
    static constexpr Milliseconds POLL_PERIOD = 10;
    /// Ample for a loopback server on a busy machine.
    static constexpr Milliseconds VIRTUAL_TIME_PATIENCE = 5'000;

    /// A virtual clock outruns any server. With patience, a poll waits that long in real time for
    /// each request, so answers come one `POLL_PERIOD` after sending, in the order of sending. A
    /// request that takes longer is left to its time-out.
    explicit CurlHttpClient(Milliseconds patience = 0);
    ~CurlHttpClient() override;

    void send(const HttpRequest& request, Completion completion) override;
    [[nodiscard]] bool isOnline() const override { return true; }

    [[nodiscard]] std::size_t requestsInFlight() const { return _transfers.size(); }

private:
    struct Session;

    void poll();
    void moveBytes();
    [[nodiscard]] bool shouldWait() const;
    [[nodiscard]] std::unique_ptr<CurlTransfer> takeFinished();

    Milliseconds _patience;
    /// Made by the first request, to keep the library's set-up out of the game's start.
    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<CurlTransfer>> _transfers;
    Timer _pollTimer;
};

} // namespace vavar
