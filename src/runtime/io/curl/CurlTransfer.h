#pragma once

#include "runtime/base/Deadline.h"
#include "runtime/io/HttpClient.h"
#include "runtime/io/curl/CurlLibrary.h"

#include <chrono>
#include <optional>

namespace vavar {

/// One request of a `CurlHttpClient`, from its sending to its answer. It follows redirects itself,
/// one hop at a time, so that each hop is held to the request's `Redirects` before it is taken.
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
    void deliver() { _completion(_response); }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    /// Takes a line of the answer's headers, which libcurl keeps for itself.
    static std::size_t hear(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void setAddress(const HttpRequest& request);
    void aimAt(const std::string& url);
    /// Sends the request on to where a redirect leads, if it may go there. False if there is no
    /// redirect to follow, and then the answer is the one that came.
    [[nodiscard]] bool followRedirect(long status);

    const CurlLibrary& _curl;
    CURLM* _multi;
    CURL* _handle;
    HttpClient::Completion _completion;
    HttpResponse _response;
    Milliseconds _timeout;
    Milliseconds _lastHeard;
    /// How long the whole request may take, however steadily its answer comes.
    Deadline _limit;
    Redirects _redirects;
    std::size_t _largestAnswer;
    bool _isPost;
    int _hops = 0;
    /// Why the request ends as failed although libcurl took it to its end.
    std::string _refusal;
    std::optional<RealTime> _startedAt;
    bool _finished = false;
};

} // namespace vavar
