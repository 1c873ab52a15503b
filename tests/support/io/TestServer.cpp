/*
 * Answers HTTP requests from a list of routes and records them. Requests come in on a thread of
 * the server, so the routes and the record are shared under one mutex. A handler is copied out
 * under that lock but runs after its release, so a stalled one does not block the test's own
 * calls.
 */
#include "support/io/TestServer.h"

#include <fmt/core.h>

#include <future>
#include <mutex>

namespace vavar {

struct TestServer::State {
    Handler handlerFor(const Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        for (const auto& [route, handler] : routes) {
            if (request.path.starts_with(route)) {
                return handler;
            }
        }
        return [](const Request&) { return Answer{.status = Answer::NOT_FOUND}; };
    }

    std::promise<void> closing;
    // Each stalled handler waits on a copy of this future, so setting the promise once releases
    // them all.
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::vector<std::pair<std::string, Handler>> routes;
    std::vector<Request> requests;

    // Declared last, so it starts when the state it uses exists, and is destroyed before that
    // state.
    LoopbackServer server{[this](const Request& request) { return handlerFor(request)(request); }};
};

TestServer::TestServer() : _state(std::make_unique<State>()) {}

TestServer::~TestServer() {
    // Comes before the server is destroyed, so that no stalled handler is left waiting.
    _state->closing.set_value();
}

std::string TestServer::url(std::string_view path) const {
    return fmt::format("http://{}{}", _state->server.host(), path);
}

void TestServer::answer(std::string route, std::string body, int status) {
    handle(std::move(route), [answer = Answer{std::move(body), status}](const Request&) { return answer; });
}

void TestServer::handle(std::string route, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    // Goes in front, since the first fit wins: "/a/b" added after "/a" gets the request for
    // "/a/b/c", but added before it would never be reached.
    _state->routes.emplace(_state->routes.begin(), std::move(route), std::move(handler));
}

void TestServer::stall(std::string route) {
    handle(std::move(route), [closed = _state->closed](const Request&) {
        closed.wait();
        return Answer{};
    });
}

std::vector<TestServer::Request> TestServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace vavar
