/*
 * Drives the HTTP client and fetch against real servers on loopback while the test moves the
 * scheduler's clock by hand. A request sent through the fixture leaves its answer in a shared
 * list, which stays empty until frames run or time passes, so the tests send first, advance the
 * clock next and check last. Helper servers cover what canned answers cannot: one sends bytes
 * piecemeal from the test's own thread, another streams a large body from a thread of its own.
 * Redirect rules are checked both as a plain function and over real connections.
 */
#include "runtime/io/Fetch.h"
#include "runtime/io/null/NullHttpClient.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace vavar {
namespace {

class Http : public testing::Test, public TestDevice, public Owner {
protected:
    // Goes through whichever client is current at the time of the call; failures arrive in the
    // same list as successes.
    void send(const HttpRequest& request) {
        HttpClient::current().send(request, {this, [this](const HttpResponse& answer) { answers.push_back(answer); }});
    }

    TestServer server;
    std::vector<HttpResponse> answers;
};

TEST_F(Http, SendsFieldsPastAnyProxyAndAnswersInOrder) {
    // A client that heeded this variable would connect to port 1 on loopback instead of the test
    // server, and the echoes below would be missing.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "", 1);
    server.handle("/echo", [](const TestServer::Request& request) {
        return TestServer::Answer{request.method + request.path + request.field("n") + request.field("data")};
    });
    // Each ampersand must be escaped or it would split the form into further fields; the last
    // letter checks bytes beyond ASCII.
    const std::string state = std::string(100'000, '&') + "é";

    send({server.url("/echo?n=1"), HttpRequest::Method::post, {{"data", state}}});
    // The URL already has a query, so the field has to join it: the echo shows both n and data,
    // and the space in the path survives.
    send({server.url("/echo/a b?n=2"), HttpRequest::Method::get, {{"data", "x=y"}}});
    EXPECT_TRUE(answers.empty());
    time.runFrames(1);

    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].body, "POST/echo1" + state);
    EXPECT_EQ(answers[1].body, "GET/echo/a b2x=y");
    // With nothing left under way the client must not keep a timer in the scheduler.
    EXPECT_FALSE(time.scheduler().timeToNextTimer());
}

TEST_F(Http, ReportsEveryKindOfFailureOnce) {
    package.write("secret", "secret");
    // The file has just been written, so a failure shows that the scheme was refused rather than
    // that nothing was found.
    const std::string file = "file://" + (package.path() / "secret").string();
    server.answer("/broken", "oops", 500);
    server.handle("/to-file", [&](const auto&) { return TestServer::Answer{"", 302, file}; });
    server.handle("/loop", [](const auto&) { return TestServer::Answer{"", 302, "/loop"}; });

    const std::vector<std::string> urls{
        server.url("/broken"), server.url("/to-file"), server.url("/loop"), "http://127.0.0.1:1/", "http://", file, ""};
    for (const std::string& url : urls) {
        send({url});
    }
    const NullHttpClient offline;
    send({server.url("/offline")});
    EXPECT_TRUE(answers.empty());
    finishRequests();

    // Seven addresses and the offline request make eight answers; a failure reported twice or not
    // at all would change the count.
    EXPECT_EQ(answers.size(), urls.size() + 1);
    EXPECT_THAT(answers, testing::Each(testing::Property(&HttpResponse::ok, false)));
}

TEST_F(Http, TimesOutOnTheSchedulersClockAndDropsCancelledRequests) {
    const CurlHttpClient impatient(1);
    server.stall("/");
    send({.url = server.url("/"), .timeout = 5000});
    // 4990 and then 10 more reach exactly the 5000 allowed: no answer before the limit, one at it.
    time.pass(4990);
    EXPECT_TRUE(answers.empty());
    time.pass(10);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].ok());

    send({server.url("/")});
    time.pass(100);
    // Cancelling has to end the transfer as well as silence the callback, hence the check of
    // requests in flight next to the unchanged count.
    cancelCallbacks();
    time.pass(100);
    EXPECT_EQ(impatient.requestsInFlight(), 0);
    EXPECT_EQ(answers.size(), 1);
}

/// A server on loopback that sends its answer a piece at a time, when the test says so.
class SlowServer {
public:
    SlowServer() : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(_listener, 1);
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    SlowServer(const SlowServer&) = delete;
    SlowServer& operator=(const SlowServer&) = delete;
    ~SlowServer() {
        ::close(_client);
        ::close(_listener);
    }

    [[nodiscard]] std::string url() const { return fmt::format("http://127.0.0.1:{}/", _port); }
    /// The first piece waits until the game has connected.
    void send(std::string_view bytes) {
        // accept4 blocks the thread that also drives the client, so the clock must have run far
        // enough for the client to connect before the first send, or the test would hang.
        if (_client < 0) {
            _client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        }
        ::send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

private:
    int _listener;
    int _client = -1;
    int _port = 0;
};

TEST_F(Http, HeadersThatKeepComingAreNoSilence) {
    const CurlHttpClient impatient(1);
    SlowServer server;
    send({.url = server.url(), .timeout = 5000});
    time.pass(CurlHttpClient::POLL_PERIOD);
    for (const char* line : {"HTTP/1.1 200 OK\r\n", "X-Step: 1\r\n", "X-Step: 2\r\n", "Content-Length: 2\r\n"}) {
        server.send(line);
        time.pass(4000);
    }
    ASSERT_TRUE(answers.empty()) << answers[0].error;
    // The blank line ends the headers and the two bytes fill the announced length, which completes
    // the answer without closing the connection.
    server.send("\r\nok");
    time.pass(100);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].body, "ok");

    // Silence is still silence, once the headers have stopped.
    SlowServer silent;
    send({.url = silent.url(), .timeout = 5000});
    time.pass(CurlHttpClient::POLL_PERIOD);
    silent.send("HTTP/1.1 200 OK\r\n");
    time.pass(5100);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_FALSE(answers[1].ok());
}

TEST_F(Http, FetchServesThePackageAndTheWeb) {
    package.write("a.txt", "local");
    // The same name exists in the package with other text, so the result tells which source was
    // read.
    server.answer("/a.txt", "remote");
    std::vector<std::string> got;
    for (const std::string& address :
         {std::string("/a.txt?1"), std::string("/b.txt"), server.url("/a.txt"), server.url("/b")}) {
        fetch(address, {this, [&](Result<std::string>& bytes) { got.push_back(bytes ? *bytes : "failed"); }});
    }
    EXPECT_TRUE(got.empty());
    finishRequests();
    EXPECT_THAT(got, testing::ElementsAre("local", "failed", "remote", "failed"));
}

// sameOrigin needs scheme, host and port all equal, and even then refuses ftp. anyWebHost lets
// host and port change and allows a step from http to https, but not from https back to http, nor
// to file or ftp.
TEST(Redirects, AreHeldToTheirRequestsPolicy) {
    using enum Redirects;
    const Origin server{"https", "game.example", 443};
    const struct {
        Redirects policy;
        Origin from;
        Origin to;
        bool allowed;
    } cases[]{
        {sameOrigin, server, server, true},
        {sameOrigin, server, {"https", "game.example", 8443}, false},
        {sameOrigin, server, {"https", "evil.example", 443}, false},
        {sameOrigin, server, {"http", "game.example", 80}, false},
        {sameOrigin, {"ftp", "game.example", 21}, {"ftp", "game.example", 21}, false},
        {anyWebHost, server, {"https", "cdn.example", 443}, true},
        {anyWebHost, {"http", "game.example", 80}, {"https", "cdn.example", 443}, true},
        {anyWebHost, {"http", "game.example", 80}, {"http", "cdn.example", 8080}, true},
        {anyWebHost, server, {"http", "cdn.example", 80}, false},
        {anyWebHost, server, {"file", "", 0}, false},
        {anyWebHost, {"http", "game.example", 80}, {"ftp", "cdn.example", 21}, false},
    };
    for (const auto& [policy, from, to, allowed] : cases) {
        EXPECT_EQ(mayRedirect(policy, from, to), allowed) << to.scheme << "://" << to.host << ":" << to.port;
    }
}

TEST_F(Http, TakesTheGamesRequestsNowhereElseAndLetsPicturesFollow) {
    TestServer elsewhere;
    elsewhere.answer("/", "somewhere else");
    server.handle("/away", [&](const auto&) { return TestServer::Answer{"", 302, elsewhere.url("/mail/list/TOKEN")}; });
    server.handle("/moved", [](const auto&) { return TestServer::Answer{"", 302, "/here"}; });
    server.handle("/here", [](const TestServer::Request& request) { return TestServer::Answer{request.method}; });
    server.handle("/to-ftp", [](const auto&) { return TestServer::Answer{"", 302, "ftp://127.0.0.1/"}; });
    server.handle("/loop", [](const auto&) { return TestServer::Answer{"", 302, "/loop"}; });

    send({server.url("/away")});
    send({server.url("/moved"), HttpRequest::Method::post, {{"data", "1"}}});
    std::vector<std::string> fetched;
    for (const char* path : {"/away", "/to-ftp", "/loop"}) {
        fetch(server.url(path),
              {this, [&](Result<std::string>& bytes) { fetched.push_back(bytes ? *bytes : "failed"); }});
    }
    finishRequests();

    ASSERT_EQ(answers.size(), 2);
    EXPECT_FALSE(answers[0].ok());
    EXPECT_THAT(answers[0].error, testing::HasSubstr("redirected"));
    // A moved POST is asked again as a GET, on the same server.
    EXPECT_EQ(answers[1].body, "GET");
    EXPECT_THAT(fetched, testing::ElementsAre("somewhere else", "failed", "failed"));
    // One request, from the fetch: the refused redirect must fail before anything is sent to the
    // other server, path included.
    ASSERT_EQ(elsewhere.requests().size(), 1);
    EXPECT_EQ(elsewhere.requests()[0].path, "/mail/list/TOKEN");
}

/// Serves `size` bytes at "/length" with their length announced, and at "/stream" in chunks of
/// unknown total, counting what it sent.
class LargeAnswerServer {
public:
    explicit LargeAnswerServer(std::size_t size) : _body(size, 'x') {
        // This route does not add to the count; sent() speaks for the stream alone.
        _server.Get("/length", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(_body, "application/json");
        });
        _server.Get("/stream", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/json",
                                                  [this](std::size_t offset, httplib::DataSink& sink) {
                                                      constexpr std::size_t CHUNK = 64 << 10;
                                                      // The provider is called with a growing offset until
                                                      // the body is used up; done() then ends the chunked
                                                      // answer.
                                                      if (offset >= _body.size()) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::size_t length = std::min(CHUNK, _body.size() - offset);
                                                      // Counted before the write, so a piece whose write
                                                      // fails is included.
                                                      _sent += length;
                                                      return sink.write(_body.data() + offset, length);
                                                  });
        });
        // A connection kept open for another request would hold up the server's end.
        _server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known to url() as soon as the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Without this wait, a quick destruction could call stop() before the server is listening.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    LargeAnswerServer(const LargeAnswerServer&) = delete;
    LargeAnswerServer& operator=(const LargeAnswerServer&) = delete;
    ~LargeAnswerServer() {
        // listen_after_bind returns once the server is stopped, so joining first would wait
        // forever.
        _server.stop();
        _thread.join();
    }

    [[nodiscard]] std::string url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _port, path);
    }
    [[nodiscard]] std::size_t sent() const { return _sent; }

private:
    std::string _body;
    httplib::Server _server;
    int _port = 0;
    std::atomic<std::size_t> _sent = 0;
    std::thread _thread;
};

TEST_F(Http, CutsOffAnAnswerLargerThanTheGameCanUseAsItArrives) {
    constexpr std::size_t HUGE = std::size_t{50} << 20;
    const LargeAnswerServer huge(HUGE);
    // Exactly at the limit, to show that the limit itself is still accepted.
    const LargeAnswerServer fitting(HttpRequest::LARGEST_ANSWER);
    for (const std::string& url : {huge.url("/length"), huge.url("/stream"), fitting.url("/stream")}) {
        send({url});
    }
    finishRequests();

    ASSERT_EQ(answers.size(), 3);
    for (const HttpResponse& answer : std::span(answers).first(2)) {
        EXPECT_FALSE(answer.ok());
        EXPECT_THAT(answer.error, testing::HasSubstr("larger than the game can use"));
        EXPECT_TRUE(answer.body.empty());
    }
    // The stream was cut off, not read to its end: what the sockets held is all that was sent.
    EXPECT_LT(huge.sent(), HUGE / 2);
    EXPECT_TRUE(answers[2].ok());
    EXPECT_EQ(answers[2].body.size(), HttpRequest::LARGEST_ANSWER);
}

} // namespace
} // namespace vavar
