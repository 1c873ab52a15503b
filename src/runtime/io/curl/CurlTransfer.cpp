#include "runtime/io/curl/CurlTransfer.h"

#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"
#include "runtime/io/Files.h"

#include <fmt/core.h>

namespace vavar {
namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;
constexpr const char* WEB_PROTOCOLS = "http,https";

// Callers join addresses from unescaped pieces; what they did escape must stay as it is.
std::string escapeStrays(std::string_view url) {
    std::string escaped;
    for (const char byte : url) {
        const bool printable = byte > ' ' && byte <= '~';
        escaped += printable ? std::string(1, byte) : encodeUri({&byte, 1});
    }
    return escaped;
}

bool isLoopback(const CurlLibrary& curl, const std::string& url) {
    const std::unique_ptr<CURLU, decltype(curl.url_cleanup)> parsed(curl.url(), curl.url_cleanup);
    char* text = nullptr;
    if (curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = toLower(text);
    curl.free(text);
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

} // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& curl, CURLM* multi, const HttpRequest& request,
                           HttpClient::Completion completion)
    : _curl(curl),
      _multi(multi),
      _handle(curl.easy_init()),
      _completion(std::move(completion)),
      _timeout(request.timeout),
      _limit(request.limit),
      _sentAt(Scheduler::current().uptime()),
      _lastHeard(_sentAt) {
    setAddress(request);
    _curl.easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    _curl.easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    _curl.easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    _curl.easy_setopt(_handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    _curl.easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    _curl.easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    _curl.easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer blocks the frame until its name look-up has ended.
    _curl.easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    _curl.easy_setopt(_handle, CURLOPT_WRITEFUNCTION, receive);
    _curl.easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    _curl.easy_setopt(_handle, CURLOPT_PRIVATE, this);
    if (_curl.multi_add_handle(_multi, _handle) != CURLM_OK) {
        finish(CURLE_FAILED_INIT);
    }
}

CurlTransfer::~CurlTransfer() {
    _curl.multi_remove_handle(_multi, _handle);
    _curl.easy_cleanup(_handle);
}

CurlTransfer& CurlTransfer::of(const CurlLibrary& curl, CURL* handle) {
    void* transfer = nullptr;
    curl.easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<CurlTransfer*>(transfer);
}

CurlTransfer::RealTime CurlTransfer::startedAt() {
    if (!_startedAt) {
        _startedAt = std::chrono::steady_clock::now();
    }
    return *_startedAt;
}

void CurlTransfer::finish(CURLcode outcome) {
    long status = 0;
    _curl.easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    if (outcome != CURLE_OK) {
        _response.error = _curl.easy_strerror(outcome);
    } else if (status >= FIRST_UNSUCCESSFUL_STATUS) {
        _response.error = fmt::format("The server answered with status {}", status);
    }
    _finished = true;
}

void CurlTransfer::checkTimeout() {
    const Milliseconds now = Scheduler::current().uptime();
    if (!_finished && (now - _lastHeard >= _timeout || now - _sentAt >= _limit)) {
        finish(CURLE_OPERATION_TIMEDOUT);
    }
}

std::size_t CurlTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const std::size_t length = size * count;
    if (self._response.body.size() + length > LARGEST_FILE) {
        return CURL_WRITEFUNC_ERROR;
    }
    self._response.body.append(bytes, length);
    self._lastHeard = Scheduler::current().uptime();
    return length;
}

void CurlTransfer::setAddress(const HttpRequest& request) {
    std::string url = escapeStrays(request.url);
    const std::string form = encodeForm(request.fields);
    if (request.method == HttpRequest::Method::post) {
        _curl.easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, form.c_str());
    } else if (!form.empty()) {
        url += (contains(url, "?") ? "&" : "?") + form;
    }
    _curl.easy_setopt(_handle, CURLOPT_URL, url.c_str());
    if (isLoopback(_curl, url)) {
        _curl.easy_setopt(_handle, CURLOPT_PROXY, "");
    }
}

} // namespace vavar
