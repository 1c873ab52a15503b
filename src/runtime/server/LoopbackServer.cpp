/*
 * Runs a small HTTP server on the loopback address and passes GET and POST requests to one
 * handler. The constructor binds a free port, starts the listening thread and returns once the
 * server runs; the destructor stops it and joins the thread. Requests are served on a pool of
 * threads, so the handler must cope with several calls at once.
 */
#include "runtime/server/LoopbackServer.h"

#include "runtime/base/Log.h"

#include <httplib.h>

namespace vavar {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t THREADS = 8;
constexpr std::size_t LARGEST_BODY = 1 << 20;

void serve(const LoopbackServer::Handler& handler, const httplib::Request& request, const std::string& body,
           httplib::Response& response) {
    // For "/a?b=1" the path has 2 characters and the query starts at 3. For "/a" the minimum holds
    // the start at 2, since substr throws beyond the end.
    const auto queryStart = std::min(withoutQuery(request.target).size() + 1, request.target.size());
    // Query and body are joined, so the handler finds the fields of both in one list.
    const FormFields fields = decodeForm(request.target.substr(queryStart) + "&" + body);
    const ServerAnswer answer = handler({request.method, request.path, fields});
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
    if (!answer.location.empty()) {
        response.set_header("Location", answer.location);
    }
}

} // namespace

std::string ServerRequest::field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FormField::name);
    // The first field of that name wins, and a missing one looks the same as an empty one.
    return found == fields.end() ? "" : found->value;
}

LoopbackServer::LoopbackServer(const Handler& handler) : _server(std::make_unique<httplib::Server>()) {
    _server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        serve(handler, request, "", response);
    });
    // Left to itself, the library refuses a form of more than 8 KiB, and a saved state is larger.
    _server->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t length) {
            body.append(bytes, length);
            return true;
        });
        serve(handler, request, body, response);
    });
    // The server takes ownership of the pool.
    _server->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _server->set_payload_max_length(LARGEST_BODY);
    // A connection that is kept open would hold up the server's end.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);

    // The library's queue of five waiting connections overflows when a list asks for its avatars.
    int listener = -1;
    _server->set_socket_options([&listener](int socket) { listener = socket; });
    // A failed bind returns a negative number, which becomes port 0 and stands for no server.
    _port = std::max(0, _server->bind_to_any_port(LOOPBACK));
    // The callback refers to a local variable, so it must not outlive the constructor.
    _server->set_socket_options(nullptr);
    if (_port == 0) {
        logWarning("Cannot listen on a loopback port");
        return;
    }
    ::listen(listener, SOMAXCONN);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Stopping a server that does not run yet may have no effect, and a destructor that came early
    // would then wait in join for ever.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // There is no thread if the bind failed. Otherwise the stop must come first, because it ends
    // the listening call that join waits for.
    if (_thread.joinable()) {
        _server->stop();
        _thread.join();
    }
}

std::string LoopbackServer::host() const {
    return fmt::format("{}:{}", LOOPBACK, _port);
}

} // namespace vavar
