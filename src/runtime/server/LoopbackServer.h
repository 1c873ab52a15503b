#pragma once

#include "runtime/io/Url.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace vavar {

struct ServerRequest {
    std::string method;
    /// Decoded, and without the query.
    std::string path;
    /// Those of the query, then those of the body.
    FormFields fields;

    /// Empty if there is no such field.
    [[nodiscard]] std::string field(std::string_view name) const;
};

struct ServerAnswer {
    static constexpr int NOT_FOUND = 404;
    static constexpr int UNAVAILABLE = 503;

    std::string body;
    int status = 200;
    /// Where a redirection leads.
    std::string location;
};

/// HTTP on a free loopback port, for as long as it lives. The handler runs on the server's threads.
class LoopbackServer {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;

    /// If no port can be had, it says so in the log and its port is one that refuses everything.
    explicit LoopbackServer(const Handler& handler);
    ~LoopbackServer();

    [[nodiscard]] std::string host() const;

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

} // namespace vavar
