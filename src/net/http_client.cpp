#include "net/http_client.h"

#include <array>
#include <utility>

#include "net/curl.h"
#include "net/encoding_labels.h"
#include "net/proxy.h"
#include "net/url.h"

namespace zunvex::net {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = HttpError::Kind;

static_assert(CURL_MAX_WRITE_SIZE <= PIECE_SIZE);

/// A redirect's body is read only to keep its connection; past this size that is not worth it.
constexpr std::size_t REDIRECT_BODY_LIMIT = 65536;

/// For all header lines of one response. libcurl keeps each, and sets no limit to trailers.
constexpr std::size_t HEADER_LIMIT = 300 * 1024;

constexpr std::chrono::milliseconds CANCEL_POLL_INTERVAL{100};

const char* name_of(Kind kind) {
    constexpr std::array NAMES = {"ConnectionError",  "Timeout",        "TlsError",
                                  "TooManyRedirects", "InvalidAddress", "HttpStatus",
                                  "BrokenTransfer"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

bool is_redirect(long status) {
    return (status >= 301 && status <= 303) || status == 307 || status == 308;
}

bool keeps_method(int redirect_status) {
    return redirect_status == 307 || redirect_status == 308;
}

CURLcode impose_roots(CURL* /*easy*/, void* context, void* roots) {
    return static_cast<TrustedRoots*>(roots)->impose_on(static_cast<ssl_ctx_st*>(context))
               ? CURLE_OK
               : CURLE_SSL_CACERT_BADFILE;
}

/// One request and its response: a single hop of a redirect chain.
class Exchange {
public:
    Exchange(CURL* easy, Response& response, const Receiver& receiver, bool decoding)
        : _easy(easy), _response(response), _receiver(receiver), _decoding(decoding) {}

    /// libcurl's callback for `Handler`. An exception must not cross libcurl, so it ends the
    /// transfer and waits for rethrow().
    template <bool (Exchange::*Handler)(std::string_view)>
    static std::size_t callback(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        exchange._heard = true;
        try {
            return (exchange.*Handler)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
        } catch (...) {
            exchange._failure = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    bool on_header_line(std::string_view line) {
        if ((_header_bytes += line.size()) > HEADER_LIMIT) {
            throw HttpError(Kind::BrokenTransfer, "The response's header is too large");
        }
        _labels.read(line);
        return _head_complete || (line != "\r\n" && line != "\n") || on_end_of_head();
    }

    bool on_end_of_head() {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200) {
            return true;  // An interim response; the real one follows.
        }
        if (_labels.are_stacked()) {
            throw HttpError(Kind::BrokenTransfer, "The response is encoded more than once");
        }
        _head_complete = true;
        _response.status = static_cast<int>(status);
        _response.content_type = curl::header(_easy, "Content-Type");
        _location = is_redirect(status) ? curl::header(_easy, "Location") : "";
        _needs_other_decoding = _location.empty() && !_labels.suit(_decoding);
        if (_location.empty() && !_needs_other_decoding) {
            _receiver.on_head(_response);
        }
        return !_needs_other_decoding;
    }

    bool on_body(std::string_view piece) {
        if (!_location.empty()) {
            return (_discarded += piece.size()) <= REDIRECT_BODY_LIMIT;
        }
        if (_head_complete && !piece.empty()) {
            _receiver.on_piece(piece);
        }
        return _head_complete;
    }

    void rethrow() const {
        if (_failure) {
            std::rethrow_exception(_failure);
        }
    }

    /// Whether anything arrived since the last call.
    bool take_heard() { return std::exchange(_heard, false); }
    bool head_complete() const { return _head_complete; }
    /// The response was dropped at its head, unseen by the receiver.
    bool needs_other_decoding() const { return _needs_other_decoding; }
    /// Where the response redirects to; empty when it is final.
    const std::string& location() const { return _location; }

private:
    CURL* _easy;
    Response& _response;
    const Receiver& _receiver;
    const bool _decoding;
    EncodingLabels _labels;
    bool _heard = false;
    bool _head_complete = false;
    bool _needs_other_decoding = false;
    std::string _location;
    std::size_t _header_bytes = 0;
    std::size_t _discarded = 0;
    std::exception_ptr _failure;
};

/// Keeps a transfer in its multi handle for a scope.
class Attachment {
public:
    Attachment(CURLM* multi, CURL* easy) : _multi(multi), _easy(easy) {
        curl::check(curl_multi_add_handle(multi, easy));
    }
    ~Attachment() { curl_multi_remove_handle(_multi, _easy); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    CURLM* _multi;
    CURL* _easy;
};

}  // namespace

class HttpClient::Engine {
public:
    explicit Engine(const Options& options) : _options(options) {}

    /// Makes one request. Returns the absolute address that it redirects to, or none when its
    /// response is the final one and has gone to `receiver`.
    std::optional<std::string> exchange(const Request& request, Response& response,
                                        const Receiver& receiver, bool is_repeat = false) {
        _options.check_cancel();
        renew_handle();
        const std::string address = aim_at(request.url);
        set_body(request.json_body);
        Exchange exchange(_easy.get(), response, receiver, _decoding);
        set(CURLOPT_HEADERDATA, &exchange);
        set(CURLOPT_WRITEDATA, &exchange);

        const CURLcode result = perform(exchange);
        exchange.rethrow();
        // libcurl fails on a label that it does not know, and must be told before the request not
        // to decode. A server labels its files alike, so the choice is kept for the next one.
        if (exchange.needs_other_decoding() && !is_repeat) {
            _decoding = !_decoding;
            return this->exchange(request, response, receiver, /*is_repeat=*/true);
        }
        if (const std::string& location = exchange.location(); !location.empty()) {
            const auto target = split_url(location);
            return target && target->scheme.empty() ? curl::resolve(address, location) : location;
        }
        curl::check(result, _error_text.data());
        if (!exchange.head_complete()) {
            throw HttpError(Kind::BrokenTransfer, "The response ended inside its header");
        }
        return std::nullopt;
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl::check(curl_easy_setopt(_easy.get(), option, value));
    }

    // A handle is never used twice: libcurl 7.88 keeps a dangling pointer to the last response's
    // headers, and follows it when the next response begins with a folded header line.
    void renew_handle() {
        _easy = curl::make_easy();
        set(CURLOPT_ERRORBUFFER, _error_text.data());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Or ending a request would wait for its name look-up.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
        set(CURLOPT_USERAGENT, _options.user_agent.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_HTTP_CONTENT_DECODING, long{_decoding});
        set(CURLOPT_BUFFERSIZE, long{PIECE_SIZE});
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_options.timeout.count()));
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        set(CURLOPT_HEADERFUNCTION, &Exchange::callback<&Exchange::on_header_line>);
        set(CURLOPT_WRITEFUNCTION, &Exchange::callback<&Exchange::on_body>);
        trust_only_own_roots();
    }

    void trust_only_own_roots() {
        // libcurl has a built-in CA folder as well as a CA file. A TLS library that knows no such
        // folder refuses the option, which is just as good.
        for (const CURLoption source :
             {CURLOPT_CAINFO, CURLOPT_CAPATH, CURLOPT_PROXY_CAINFO, CURLOPT_PROXY_CAPATH}) {
            curl_easy_setopt(_easy.get(), source, static_cast<const char*>(nullptr));
        }
        // libcurl parses the roots that it is given anew for every connection. Where ours can be
        // imposed instead, it still gets one: with none, some builds would load the system's.
        std::string_view pem = _options.roots->pem();
        if (curl::runs_on_our_openssl()) {
            set(CURLOPT_SSL_CTX_FUNCTION, &impose_roots);
            set(CURLOPT_SSL_CTX_DATA, _options.roots.get());
            pem = _options.roots->pem_of_first();
        }
        curl_blob roots{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_NOCOPY};
        set(CURLOPT_CAINFO_BLOB, &roots);
        set(CURLOPT_PROXY_CAINFO_BLOB, &roots);
    }

    /// libcurl gets the address as split_url understood it, never the original text, so the host
    /// that a caller judges with split_url is the host that is contacted.
    std::string aim_at(const std::string& text) {
        const auto url = split_url(text);
        const auto address = url && url->is_web() ? join_url(*url) : std::nullopt;
        if (!address) {
            throw HttpError(Kind::InvalidAddress, "Not a usable http or https address");
        }
        set(CURLOPT_URL, address->c_str());
        set(CURLOPT_PROXY, _proxies.proxy_for(*url).c_str());
        return *address;
    }

    void set_body(const std::optional<std::string>& json) {
        if (json) {
            set(CURLOPT_HTTPHEADER, _json_header.get());
            set(CURLOPT_COPYPOSTFIELDS, json->c_str());
        }
    }

    // libcurl's own limits bound a whole transfer or its average speed. Silence is neither, so the
    // transfer is driven from here, where each wait on the socket can be seen.
    CURLcode perform(Exchange& exchange) {
        const Attachment attachment(_multi.get(), _easy.get());
        _error_text.front() = '\0';
        auto deadline = Clock::now() + _options.timeout;
        int ready_sockets = 0;
        while (advance()) {
            _options.check_cancel();
            const auto now = Clock::now();
            if (exchange.take_heard() || ready_sockets > 0) {
                deadline = now + _options.timeout;
            } else if (now >= deadline) {
                return CURLE_OPERATION_TIMEDOUT;
            }
            curl::check(curl_multi_poll(_multi.get(), nullptr, 0, CANCEL_POLL_INTERVAL.count(),
                                        &ready_sockets));
        }
        int queued = 0;
        const CURLMsg* end = curl_multi_info_read(_multi.get(), &queued);
        return end != nullptr ? end->data.result : CURLE_RECV_ERROR;
    }

    /// Does what can be done without waiting. False once the transfer has ended.
    bool advance() {
        int running = 0;
        curl::check(curl_multi_perform(_multi.get(), &running));
        return running != 0;
    }

    // The handles point into the members above them.
    Options _options;
    ProxySettings _proxies = ProxySettings::current();
    std::array<char, CURL_ERROR_SIZE> _error_text{};
    curl::Owned<curl_slist> _json_header{
        curl_slist_append(nullptr, "Content-Type: application/json")};
    curl::Multi _multi = curl::make_multi();  // Holds the open connections.
    curl::Owned<CURL> _easy;
    bool _decoding = true;
};

HttpError::HttpError(Kind kind, const std::string& message, Origin origin)
    : Failure(name_of(kind), message, nullptr, origin) {}

void Response::raise_for_status() const {
    if (status >= 400 && status <= 599) {
        throw HttpError(Kind::HttpStatus, "HTTP status " + std::to_string(status));
    }
}

HttpClient::HttpClient(const Options& options) : _engine(std::make_unique<Engine>(options)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(Request request, const Receiver& receiver) {
    Response response;
    response.hops.push_back(request.url);
    while (const auto next = _engine->exchange(request, response, receiver)) {
        if (response.hops.size() > MAX_REDIRECTS) {
            throw HttpError(Kind::TooManyRedirects, "Too many redirects");
        }
        response.hops.push_back(*next);
        if (const auto url = split_url(*next); url && !url->is_web()) {
            receiver.on_head(response);
            return;
        }
        request.url = *next;
        if (!keeps_method(response.status)) {
            request.json_body.reset();
        }
    }
}

}  // namespace zunvex::net
