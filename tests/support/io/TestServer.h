#pragma once

#include "runtime/server/LoopbackServer.h"

#include <functional>
#include <memory>

namespace vavar {

/// An HTTP server on a free loopback port that gives canned answers and records what it was
/// asked. A route is a prefix of the path; the latest that fits answers, and otherwise 404 does.
class TestServer {
public:
    using Request = ServerRequest;
    using Answer = ServerAnswer;
    /// Runs on a thread of the server.
    using Handler = LoopbackServer::Handler;

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:PORT" followed by the path.
    [[nodiscard]] std::string url(std::string_view path = {}) const;

    void answer(std::string route, std::string body, int status = 200);
    void handle(std::string route, Handler handler);
    /// Leaves the route's requests unanswered for as long as the server lives.
    void stall(std::string route);

    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace vavar
