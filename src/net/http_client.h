#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/trusted_roots.h"
#include "platform/failure.h"

namespace zunvex::net {

/// A request that failed. kind() is the name of its Kind.
class HttpError : public Failure {
public:
    enum class Kind {
        ConnectionError,
        Timeout,
        TlsError,
        TooManyRedirects,
        InvalidAddress,
        HttpStatus,
        BrokenTransfer,
    };

    HttpError(Kind kind, const std::string& message, Origin origin = Origin::here());
};

struct Request {
    std::string url;
    std::optional<std::string> json_body = std::nullopt;  ///< With one a POST, else a GET.
};

/// The head of a request's final response.
struct Response {
    int status = 0;
    std::string content_type;
    /// The requested address, then each that a redirect named. When the last is neither http nor
    /// https it was not opened: the response is the redirect's own, without a body.
    std::vector<std::string> hops;

    /// Throws HttpError for a status from 400 to 599.
    void raise_for_status() const;
};

/// Takes a response as it arrives. What either function throws ends the request and leaves send().
struct Receiver {
    /// Called once, before any piece.
    std::function<void(const Response&)> on_head;
    /// The body, at most PIECE_SIZE bytes at a time: unpacked when its Content-Encoding names a
    /// compression, and as it is under any other label.
    std::function<void(std::string_view)> on_piece;
};

inline constexpr std::size_t PIECE_SIZE = 65536;
inline constexpr std::size_t MAX_REDIRECTS = 30;

/// An HTTP and HTTPS client that keeps its connections for later requests. For one thread only.
class HttpClient {
public:
    struct Options {
        std::string user_agent;
        /// No other root is trusted: not the system's, and not libcurl's own.
        std::shared_ptr<TrustedRoots> roots;
        /// Bounds connecting and each wait for data, never a whole request.
        std::chrono::milliseconds timeout;
        /// Called before each request and ten times a second during it, whatever the server does.
        /// What it throws ends the request and leaves send().
        std::function<void()> check_cancel = [] {};
    };

    explicit HttpClient(const Options& options);
    ~HttpClient();

    /// Follows redirects, between http and https too. Throws HttpError.
    void send(Request request, const Receiver& receiver);

private:
    class Engine;
    std::unique_ptr<Engine> _engine;
};

}  // namespace zunvex::net
