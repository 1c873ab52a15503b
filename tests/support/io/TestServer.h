#pragma once

#include "runtime/io/Url.h"

#include <functional>
#include <memory>

namespace vavar {

/// An HTTP server on a free loopback port that gives canned answers and records what it was
/// asked. A route is a prefix of the path; the latest that fits answers, and otherwise 404 does.
class TestServer {
public:
    struct Request {
        std::string method;
        /// Decoded, and without the query.
        std::string path;
        /// Those of the query, then those of the body.
        FormFields fields;

        /// Empty if there is no such field.
        [[nodiscard]] std::string field(std::string_view name) const;
    };

    struct Answer {
        std::string body;
        int status = 200;
        /// Where a redirection leads.
        std::string location;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Answer(const Request&)>;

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
