/*
 * Runs HTTP requests on one shared libcurl multi handle, driven by a repeating timer. Each poll
 * drops transfers that are no longer wanted, moves bytes, applies time-outs, and only then
 * delivers the answers. The timer starts with a request and stops once a poll leaves no transfers.
 */
#include "runtime/io/curl/CurlHttpClient.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Scheduler.h"
#include "runtime/base/Threads.h"
#include "runtime/io/curl/CurlLibrary.h"
#include "runtime/io/curl/CurlTransfer.h"

#include <algorithm>

namespace vavar {

struct CurlHttpClient::Session {
    explicit Session(const CurlLibrary& library) : curl(library), multi(curl.multi_init()) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { curl.multi_cleanup(multi); }

    const CurlLibrary& curl;
    CURLM* multi;
};

CurlHttpClient::CurlHttpClient(Milliseconds patience) : _patience(patience) {}

// Members are destroyed in reverse order of declaration, so the transfers take their handles off
// the multi handle before the session cleans it up. Keep `_session` declared before `_transfers`.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(const HttpRequest& request, Completion completion) {
    if (!isWebAddress(request.url)) {
        failLater("Not a web address", std::move(completion));
        return;
    }
    if (!_session) {
        const Result<const CurlLibrary*> curl = CurlLibrary::load();
        if (!curl) {
            failLater(curl.error(), std::move(completion));
            return;
        }
        _session = std::make_unique<Session>(**curl);
    }
    _transfers.push_back(
        std::make_unique<CurlTransfer>(_session->curl, _session->multi, request, std::move(completion)));
    if (!_pollTimer.pending()) {
        const Owner* self = this;
        _pollTimer = Scheduler::current().every(POLL_PERIOD, {self, [this] { poll(); }});
    }
}

void CurlHttpClient::poll() {
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->isWanted(); });
    moveBytes();
    if (shouldWait()) {
        const WaitingForOthers waiting;
        while (shouldWait()) {
            _session->curl.multi_poll(_session->multi, nullptr, 0, POLL_PERIOD, nullptr);
            moveBytes();
        }
    }
    for (const auto& transfer : _transfers) {
        transfer->checkTimeout();
    }
    // Each transfer leaves the list before its completion runs, so a completion may call send(),
    // which appends to that list.
    while (const auto finished = takeFinished()) {
        guarded([&] { finished->deliver(); });
    }
    if (_transfers.empty()) {
        _pollTimer.cancel();
    }
}

void CurlHttpClient::moveBytes() {
    int count = 0;
    _session->curl.multi_perform(_session->multi, &count);
    while (const CURLMsg* message = _session->curl.multi_info_read(_session->multi, &count)) {
        if (message->msg == CURLMSG_DONE) {
            // The result is read before finish() runs, because following a redirect removes the
            // handle, and that invalidates the message. A followed redirect leaves the transfer
            // unfinished.
            CurlTransfer::of(_session->curl, message->easy_handle).finish(message->data.result);
        }
    }
}

bool CurlHttpClient::shouldWait() const {
    // The search stops at the first transfer worth waiting for, and startedAt() starts its clock
    // when first asked. So each request gets its full patience in turn: with 5000 ms, two silent
    // servers can hold a poll for 10 seconds.
    return _patience > 0 && std::ranges::any_of(_transfers, [this](const auto& transfer) {
               const auto patienceEnds = transfer->startedAt() + std::chrono::milliseconds(_patience);
               return !transfer->isFinished() && std::chrono::steady_clock::now() < patienceEnds;
           });
}

std::unique_ptr<CurlTransfer> CurlHttpClient::takeFinished() {
    const auto found = std::ranges::find_if(_transfers, &CurlTransfer::isFinished);
    if (found == _transfers.end()) {
        return nullptr;
    }
    auto transfer = std::move(*found);
    _transfers.erase(found);
    return transfer;
}

} // namespace vavar
