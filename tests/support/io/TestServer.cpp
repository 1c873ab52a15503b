#include "support/io/TestServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

namespace vavar {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr int NOT_FOUND = 404;

TestServer::Request recordOf(const httplib::Request& request, const std::string& body) {
    const std::string query = request.target.substr(withoutQuery(request.target).size());
    return {request.method, request.path, decodeForm((query.empty() ? "" : query.substr(1)) + "&" + body)};
}

} // namespace

struct TestServer::State {
    Handler handlerFor(const Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
        for (const auto& [route, handler] : routes) {
            if (request.path.starts_with(route)) {
                return handler;
            }
        }
        return [](const Request&) { return Answer{.status = NOT_FOUND}; };
    }

    void serve(const Request& request, httplib::Response& response) {
        const Answer answer = handlerFor(request)(request);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) {
            response.set_header("Location", answer.location);
        }
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::vector<std::pair<std::string, Handler>> routes;
    std::vector<Request> requests;
};

std::string TestServer::Request::field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FormField::name);
    return found == fields.end() ? "" : found->value;
}

TestServer::TestServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.serve(recordOf(request, ""), response);
    });
    // Left to itself, the library refuses a form of more than 8 KiB.
    state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t length) {
            body.append(bytes, length);
            return true;
        });
        state.serve(recordOf(request, body), response);
    });
    // A connection that is kept open would hold up the server's end.
    state.server.set_keep_alive_max_count(1);
    state.server.set_tcp_nodelay(true);

    state.port = state.server.bind_to_any_port(HOST);
    if (state.port < 0) {
        throw std::runtime_error("Cannot listen on a loopback port");
    }
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    _state->closing.set_value();
    _state->server.stop();
    _state->thread.join();
}

std::string TestServer::url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", HOST, _state->port, path);
}

void TestServer::answer(std::string route, std::string body, int status) {
    handle(std::move(route), [answer = Answer{std::move(body), status}](const Request&) { return answer; });
}

void TestServer::handle(std::string route, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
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
