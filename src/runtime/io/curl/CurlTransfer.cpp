#include "runtime/io/curl/CurlTransfer.h"

#include "runtime/base/Scheduler.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>

#include <charconv>

namespace vavar {
namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;
constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr std::string_view TOO_LARGE = "The answer is larger than the game can use";

// Callers join addresses from unescaped pieces; what they did escape must stay as it is.
std::string escapeStrays(std::string_view url) {
    std::string escaped;
    for (const char byte : url) {
        const bool printable = byte > ' ' && byte <= '~';
        escaped += printable ? std::string(1, byte) : encodeUri({&byte, 1});
    }
    return escaped;
}

using ParsedUrl = std::unique_ptr<CURLU, void (*)(CURLU*)>;

ParsedUrl parse(const CurlLibrary& curl, const char* url) {
    ParsedUrl parsed(curl.url(), curl.url_cleanup);
    if (url == nullptr || curl.url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) {
        return {nullptr, curl.url_cleanup};
    }
    return parsed;
}

std::string partOf(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl.url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        return {};
    }
    std::string value = toLower(text);
    curl.free(text);
    return value;
}

std::optional<Origin> originOf(const CurlLibrary& curl, const char* url) {
    const ParsedUrl parsed = parse(curl, url);
    if (!parsed) {
        return std::nullopt;
    }
    const std::string portText = partOf(curl, parsed.get(), CURLUPART_PORT);
    int port = 0;
    std::from_chars(portText.data(), portText.data() + portText.size(), port);
    return Origin{partOf(curl, parsed.get(), CURLUPART_SCHEME), partOf(curl, parsed.get(), CURLUPART_HOST), port};
}

bool isLoopback(const CurlLibrary& curl, const std::string& url) {
    const ParsedUrl parsed = parse(curl, url.c_str());
    if (!parsed) {
        return false;
    }
    const std::string host = partOf(curl, parsed.get(), CURLUPART_HOST);
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

bool isRedirect(long status) {
    constexpr long FIRST = 300;
    constexpr long LAST = 399;
    return status >= FIRST && status <= LAST;
}

/// As browsers and libcurl do: a POST that is moved or answered with "see other" is asked again
/// as a GET, and only 307 and 308 keep the method and the body.
bool keepsMethod(long status) {
    constexpr long TEMPORARY_REDIRECT = 307;
    constexpr long PERMANENT_REDIRECT = 308;
    return status == TEMPORARY_REDIRECT || status == PERMANENT_REDIRECT;
}

} // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& curl, CURLM* multi, const HttpRequest& request,
                           HttpClient::Completion completion)
    : _curl(curl),
      _multi(multi),
      _handle(curl.easy_init()),
      _completion(std::move(completion)),
      _timeout(request.timeout),
      _lastHeard(Scheduler::current().uptime()),
      _limit(request.limit),
      _redirects(request.redirects),
      _largestAnswer(request.largestAnswer),
      _isPost(request.method == HttpRequest::Method::post) {
    setAddress(request);
    _curl.easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    // Redirects are followed here, hop by hop, and never by libcurl on its own.
    _curl.easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 0L);
    // An answer that says in advance that it is too large is refused before its body comes.
    _curl.easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_largestAnswer));
    _curl.easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    _curl.easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    _curl.easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer blocks the frame until its name look-up has ended.
    _curl.easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    _curl.easy_setopt(_handle, CURLOPT_WRITEFUNCTION, receive);
    _curl.easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    // A header is a sign of life as much as a byte of the body: a slow server is not a silent one.
    _curl.easy_setopt(_handle, CURLOPT_HEADERFUNCTION, hear);
    _curl.easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    _curl.easy_setopt(_handle, CURLOPT_PRIVATE, this);
    _limit.start(Callback<>::unowned([this] { finish(CURLE_OPERATION_TIMEDOUT); }));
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
    // The limit may end it between two polls, before libcurl reports it done.
    if (_finished) {
        return;
    }
    long status = 0;
    _curl.easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    if (outcome == CURLE_OK && isRedirect(status) && followRedirect(status)) {
        return;
    }
    _response.status = static_cast<int>(status);
    if (outcome == CURLE_FILESIZE_EXCEEDED) {
        _refusal = TOO_LARGE;
    }
    if (_refusal == TOO_LARGE) {
        // Whatever part of it came is of no use, and may be large.
        std::string().swap(_response.body);
    }
    if (!_refusal.empty()) {
        _response.error = _refusal;
    } else if (outcome != CURLE_OK) {
        _response.error = _curl.easy_strerror(outcome);
    } else if (status >= FIRST_UNSUCCESSFUL_STATUS) {
        _response.error = fmt::format("The server answered with status {}", status);
    }
    _limit.close();
    _finished = true;
}

bool CurlTransfer::followRedirect(long status) {
    char* target = nullptr;
    char* current = nullptr;
    _curl.easy_getinfo(_handle, CURLINFO_REDIRECT_URL, &target);
    _curl.easy_getinfo(_handle, CURLINFO_EFFECTIVE_URL, &current);
    if (target == nullptr) {
        return false;
    }
    const std::optional<Origin> from = originOf(_curl, current);
    const std::optional<Origin> to = originOf(_curl, target);
    if (!from || !to || !mayRedirect(_redirects, *from, *to)) {
        _refusal = "The server redirected the request elsewhere";
        return false;
    }
    if (_hops >= MOST_REDIRECTS) {
        _refusal = "The server redirected the request too often";
        return false;
    }
    // The text belongs to the handle, which the new address replaces.
    const std::string next = target;
    ++_hops;
    _curl.multi_remove_handle(_multi, _handle);
    if (_isPost && !keepsMethod(status)) {
        _curl.easy_setopt(_handle, CURLOPT_HTTPGET, 1L);
        _isPost = false;
    }
    aimAt(next);
    _response.body.clear();
    if (_curl.multi_add_handle(_multi, _handle) != CURLM_OK) {
        _refusal = _curl.easy_strerror(CURLE_FAILED_INIT);
        return false;
    }
    return true;
}

void CurlTransfer::checkTimeout() {
    if (!_finished && Scheduler::current().uptime() - _lastHeard >= _timeout) {
        finish(CURLE_OPERATION_TIMEDOUT);
    }
}

std::size_t CurlTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    const std::size_t length = size * count;
    if (self._response.body.size() + length > self._largestAnswer) {
        self._refusal = TOO_LARGE;
        return CURL_WRITEFUNC_ERROR;
    }
    self._response.body.append(bytes, length);
    self._lastHeard = Scheduler::current().uptime();
    return length;
}

std::size_t CurlTransfer::hear(char* /*bytes*/, std::size_t size, std::size_t count, void* transfer) {
    static_cast<CurlTransfer*>(transfer)->_lastHeard = Scheduler::current().uptime();
    return size * count;
}

void CurlTransfer::setAddress(const HttpRequest& request) {
    std::string url = escapeStrays(request.url);
    const std::string form = encodeForm(request.fields);
    if (request.method == HttpRequest::Method::post) {
        _curl.easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, form.c_str());
    } else if (!form.empty()) {
        url += (contains(url, "?") ? "&" : "?") + form;
    }
    aimAt(url);
}

void CurlTransfer::aimAt(const std::string& url) {
    _curl.easy_setopt(_handle, CURLOPT_URL, url.c_str());
    // Null gives the proxy of the environment back, for a redirect from loopback to the web.
    _curl.easy_setopt(_handle, CURLOPT_PROXY, isLoopback(_curl, url) ? "" : nullptr);
}

} // namespace vavar
