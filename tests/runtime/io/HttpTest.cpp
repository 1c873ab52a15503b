#include "runtime/io/Fetch.h"
#include "runtime/io/null/NullHttpClient.h"
#include "support/io/TestDevice.h"
#include "support/io/TestServer.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

class Http : public testing::Test, public TestDevice, public Owner {
protected:
    void send(const HttpRequest& request) {
        HttpClient::current().send(request, {this, [this](const HttpResponse& answer) { answers.push_back(answer); }});
    }

    TestServer server;
    std::vector<HttpResponse> answers;
};

TEST_F(Http, SendsFieldsPastAnyProxyAndAnswersInOrder) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "", 1);
    server.handle("/echo", [](const TestServer::Request& request) {
        return TestServer::Answer{request.method + request.path + request.field("n") + request.field("data")};
    });
    const std::string state = std::string(100'000, '&') + "é";

    send({server.url("/echo?n=1"), HttpRequest::Method::post, {{"data", state}}});
    send({server.url("/echo/a b?n=2"), HttpRequest::Method::get, {{"data", "x=y"}}});
    EXPECT_TRUE(answers.empty());
    time.runFrames(1);

    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].body, "POST/echo1" + state);
    EXPECT_EQ(answers[1].body, "GET/echo/a b2x=y");
    EXPECT_FALSE(time.scheduler().timeToNextTimer());
}

TEST_F(Http, ReportsEveryKindOfFailureOnce) {
    package.write("secret", "secret");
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

    EXPECT_EQ(answers.size(), urls.size() + 1);
    EXPECT_THAT(answers, testing::Each(testing::Property(&HttpResponse::ok, false)));
}

TEST_F(Http, TimesOutOnTheSchedulersClockAndDropsCancelledRequests) {
    const CurlHttpClient impatient(1);
    server.stall("/");
    send({.url = server.url("/"), .timeout = 5000});
    time.pass(4990);
    EXPECT_TRUE(answers.empty());
    time.pass(10);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].ok());

    send({server.url("/")});
    time.pass(100);
    cancelCallbacks();
    time.pass(100);
    EXPECT_EQ(impatient.requestsInFlight(), 0);
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(Http, FetchServesThePackageAndTheWeb) {
    package.write("a.txt", "local");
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

} // namespace
} // namespace vavar
