#pragma once

#include "runtime/io/HttpClient.h"
#include "runtime/io/curl/CurlLibrary.h"

#include <chrono>
#include <optional>

namespace vavar {

/// One request of a `CurlHttpClient`, from its sending to its answer.
class CurlTransfer {
public:
    using RealTime = std::chrono::steady_clock::time_point;

    CurlTransfer(const CurlLibrary& curl, CURLM* multi, const HttpRequest& request, HttpClient::Completion completion);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    [[nodiscard]] static CurlTransfer& of(const CurlLibrary& curl, CURL* handle);

    [[nodiscard]] bool isWanted() const { return static_cast<bool>(_completion); }
    [[nodiscard]] bool isFinished() const { return _finished; }
    /// When the client first turned to it.
    [[nodiscard]] RealTime startedAt();

    void finish(CURLcode outcome);
    void checkTimeout();
    void deliver() const { _completion(_response); }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void setAddress(const HttpRequest& request);

    const CurlLibrary& _curl;
    CURLM* _multi;
    CURL* _handle;
    HttpClient::Completion _completion;
    HttpResponse _response;
    Milliseconds _timeout;
    Milliseconds _limit;
    Milliseconds _sentAt;
    Milliseconds _lastHeard;
    std::optional<RealTime> _startedAt;
    bool _finished = false;
};

} // namespace vavar
