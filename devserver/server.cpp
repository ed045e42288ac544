#include "devserver/server.h"

#include <utility>

#include "core/client_folder.h"
#include "core/rules.h"
#include "platform/files.h"

namespace zunvex::devserver {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t THREADS = 16;  // Each open connection holds one.
constexpr std::size_t PIECE = 65536;

std::unique_ptr<httplib::Server> make_http(const std::optional<Certificate>& certificate) {
    if (certificate) {
        return std::make_unique<httplib::SSLServer>(certificate->x509.get(),
                                                    certificate->key.get());
    }
    return std::make_unique<httplib::Server>();
}

}  // namespace

Server::Server(Path folder, const std::optional<Certificate>& certificate)
    : _folder(std::move(folder)), _http(make_http(certificate)) {
    _http->Get(".*", std::bind_front(&Server::respond, this));
    _http->Post(".*", Handler(std::bind_front(&Server::respond, this)));
    _http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _http->set_keep_alive_max_count(SIZE_MAX).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    // httplib listens with room for five, and a launcher connects eight times at once. It also
    // shares its port by default, even with another stand-in that asked for a free one.
    int listening_socket = -1;
    _http->set_socket_options([&](socket_t socket) { listening_socket = socket; });
    const int port = _http->bind_to_any_port(LOOPBACK);
    _http->set_socket_options(nullptr);
    if (port < 0 || ::listen(listening_socket, SOMAXCONN) != 0) {
        throw std::runtime_error("no free loopback port");
    }
    _origin =
        std::string(certificate ? "https://" : "http://") + LOOPBACK + ':' + std::to_string(port);

    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) {  // Until then, stop() would do nothing.
        std::this_thread::yield();
    }
}

Server::~Server() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _stop_signal.notify_all();
    _http->stop();
    _listener.join();
}

void Server::set_answer(std::string body, std::string content_type) {
    intercept(ANSWER_PATH, [body = std::move(body), type = std::move(content_type)](
                               const httplib::Request&, httplib::Response& response) {
        response.set_content(body, type);
    });
}

void Server::set_pace(std::chrono::milliseconds pause) {
    const std::scoped_lock lock(_mutex);
    _pace = pause;
}

void Server::intercept(const std::string& path, Handler handler) {
    const std::scoped_lock lock(_mutex);
    _handlers[path] = std::move(handler);
}

bool Server::pause(std::chrono::milliseconds time) {
    std::unique_lock lock(_mutex);
    return !_stop_signal.wait_for(lock, time, [this] { return _stopping; });
}

std::vector<httplib::Request> Server::take_requests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
}

void Server::respond(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    const Handler handler = _handlers[request.path];
    lock.unlock();

    if (handler) {
        handler(request, response);
    } else if (request.path.starts_with(FILES_PATH)) {
        send_file(request.path.substr(std::string_view(FILES_PATH).size()), response);
    } else {
        response.status = 404;
    }
}

void Server::send_file(const std::string& path, httplib::Response& response) {
    if (!_safe_path(path) || !platform::is_file(_local_path(_folder, path))) {
        response.status = 404;
        return;
    }
    const std::string bytes = platform::read_file(_local_path(_folder, path));
    if (bytes.empty()) {
        return;
    }
    const std::scoped_lock lock(_mutex);
    response.set_content_provider(
        bytes.size(), "application/octet-stream",
        [this, bytes, pace = _pace](std::size_t offset, std::size_t rest, httplib::DataSink& sink) {
            return pause(pace) && sink.write(bytes.data() + offset, std::min(rest, PIECE));
        });
}

}  // namespace zunvex::devserver
