/*
 * Builds request handlers that make the test server answer well, badly or slowly, and clears the
 * proxy variables around a test. The handlers run later, when a request comes in, so they own
 * copies of their texts. Those that pause hold the server by reference instead and must not
 * outlive it. Bodies sent piece by piece go through `providing`, which announces a size that its
 * provider may then fail to deliver.
 */
#include "tests/support/http.h"

#include <atomic>

namespace zunvex::test {
namespace {

using httplib::DataSink;
using httplib::Request;
using httplib::Response;

constexpr const char* BINARY = "application/octet-stream";

Server::Handler providing(std::size_t size, httplib::ContentProvider provider) {
    return [=](const Request&, Response& response) {
        response.set_content_provider(size, BINARY, provider);
    };
}

}  // namespace

NoProxy::NoProxy() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                             "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
        // Built in place, as a ScopedVariable can be neither copied nor moved; a deque allows
        // that, a vector would not.
        _unset.emplace_back(name, std::nullopt);
    }
}

std::string as_if_remote(std::string address) {
    constexpr std::string_view LOOPBACK = "127.0.0.1";
    return address.replace(address.find(LOOPBACK), LOOPBACK.size(), "127.1");
}

Server::Handler replying(std::string body, httplib::Headers headers) {
    return [=](const Request&, Response& response) {
        response.headers = headers;
        response.set_content(body, BINARY);
    };
}

Server::Handler failing_with(int status) {
    return [=](const Request&, Response& response) { response.status = status; };
}

Server::Handler redirecting_to(std::string location, int status) {
    return [=](const Request&, Response& response) {
        response.set_redirect(location, status);
        response.set_content("Moved", BINARY);
    };
}

Server::Handler silent(Server& server) {
    return [&server](const Request&, Response&) { server.pause(); };
}

Server::Handler stalling_after(Server& server, std::string beginning) {
    // The one byte promised on top never comes, so the client keeps waiting for it.
    return providing(beginning.size() + 1, [&server, beginning](auto, auto, DataSink& sink) {
        return sink.write(beginning.data(), beginning.size()) && server.pause();
    });
}

Server::Handler cut_after(std::string beginning) {
    return providing(beginning.size() + 1, [=](auto, auto, DataSink& sink) {
        sink.write(beginning.data(), beginning.size());
        return false;
    });
}

Server::Handler trickling(Server& server, std::string body, std::chrono::milliseconds pause) {
    // One byte goes out per call, after the pause, so a body of 100 bytes takes at least 100
    // pauses.
    return providing(body.size(), [&server, body, pause](std::size_t offset, auto, DataSink& sink) {
        return server.pause(pause) && sink.write(&body[offset], 1);
    });
}

Server::Handler endless(std::string type) {
    return [=](const Request&, Response& response) {
        response.set_chunked_content_provider(
            type, [blanks = std::string(1 << 20, ' ')](std::size_t, DataSink& sink) {
                return sink.write(blanks.data(), blanks.size());
            });
    };
}

Server::Handler in_turn(std::vector<Server::Handler> handlers) {
    return [handlers, turn = std::make_shared<std::atomic<std::size_t>>()](const Request& request,
                                                                           Response& response) {
        // Two handlers serve requests as 0, 1, 1, and so on. The list must not be empty. The
        // counter is shared, so copies of the handler advance together.
        handlers[std::min((*turn)++, handlers.size() - 1)](request, response);
    };
}

}  // namespace zunvex::test
