#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "devserver/crypto.h"

namespace zunvex::devserver {

/// A stand-in for the update server, on a free loopback port. It gives one answer at ANSWER_PATH
/// and the files of a folder below FILES_PATH. Every function may be called while it serves.
class Server {
public:
    static constexpr const char* ANSWER_PATH = "/update";
    static constexpr const char* FILES_PATH = "/files";

    using Handler = httplib::Server::Handler;

    /// With a certificate it speaks HTTPS.
    explicit Server(Path folder, const std::optional<Certificate>& certificate = std::nullopt);
    ~Server();

    std::string address(const std::string& path) const { return _origin + path; }

    void set_answer(std::string body, std::string content_type = "application/json");
    /// Sends files as over a slow line, with this pause before every 64 KiB.
    void set_pace(std::chrono::milliseconds pause);

    /// From now on `handler` answers for `path`; an empty one gives the path back.
    void intercept(const std::string& path, Handler handler);
    /// For a handler that stalls: waits for `time`, or returns false once the server is stopping.
    bool pause(std::chrono::milliseconds time = std::chrono::hours(1));

    /// The requests since the last call, in the order they arrived.
    std::vector<httplib::Request> take_requests();

private:
    void respond(const httplib::Request& request, httplib::Response& response);
    void send_file(const std::string& path, httplib::Response& response);

    const Path _folder;
    const std::unique_ptr<httplib::Server> _http;
    std::string _origin;
    std::thread _listener;

    std::mutex _mutex;  // For all below.
    std::condition_variable _stop_signal;
    bool _stopping = false;
    std::chrono::milliseconds _pace{0};
    std::map<std::string, Handler> _handlers;
    std::vector<httplib::Request> _requests;
};

}  // namespace zunvex::devserver
