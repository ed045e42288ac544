/*
 * Gives libcurl's handles owners and turns its error codes into HttpError. Both makers run the
 * global set-up before they create a handle, and report a null handle as std::bad_alloc. The
 * check() overloads let success pass and throw for any other code.
 */
#include "net/curl.h"

#include <openssl/crypto.h>

#include <new>

namespace zunvex::net::curl {
namespace {

using Kind = HttpError::Kind;

Kind kind_of(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return Kind::Timeout;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CONNECT_ERROR:
            return Kind::TlsError;
        case CURLE_URL_MALFORMAT:
            return Kind::InvalidAddress;
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_BAD_FUNCTION_ARGUMENT:  // What libcurl calls a malformed header line,
        case CURLE_OUT_OF_MEMORY:          // and one without end.
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_UNSUPPORTED_PROTOCOL:  // An answer that is not HTTP.
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_WRITE_ERROR:
            return Kind::BrokenTransfer;
        default:
            // Takes in whatever is not listed above, such as a failed name look-up or a refused
            // connection.
            return Kind::ConnectionError;
    }
}

// The static runs the set-up once, even when threads race to it. Its result is kept and checked on
// each call, so a failed set-up makes every later call throw too.
void initialise_once() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    check(result);
}

template <typename T>
T* allocated(T* handle) {
    return handle != nullptr ? handle : throw std::bad_alloc();
}

}  // namespace

Owned<CURL> make_easy() {
    initialise_once();
    return Owned<CURL>(allocated(curl_easy_init()));
}

Multi make_multi() {
    initialise_once();
    return Multi(allocated(curl_multi_init()));
}

// Compares version texts: libcurl's must be "OpenSSL/" followed by exactly the version that the
// linked library reports. A libcurl without TLS reports null, which gives false.
bool runs_on_our_openssl() {
    static const bool same = [] {
        initialise_once();
        const char* library = curl_version_info(CURLVERSION_NOW)->ssl_version;
        return library != nullptr &&
               library == "OpenSSL/" + std::string(OpenSSL_version(OPENSSL_VERSION_STRING));
    }();
    return same;
}

// `detail` must not be null, as its first character is read. An empty one, such as an error buffer
// that libcurl left unfilled, falls back to the general message.
void check(CURLcode code, const char* detail) {
    if (code != CURLE_OK) {
        throw HttpError(kind_of(code), *detail != '\0' ? detail : curl_easy_strerror(code));
    }
}

void check(CURLMcode code) {
    if (code != CURLM_OK) {
        throw HttpError(Kind::ConnectionError, curl_multi_strerror(code));
    }
}

std::string header(CURL* easy, const char* name) {
    curl_header* found = nullptr;
    // Index 0 is the first header of that name, and -1 means the last request made on the handle.
    // The value belongs to libcurl and is copied into the returned string.
    return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &found) == CURLHE_OK ? found->value
                                                                                  : "";
}

std::string resolve(const std::string& base, const std::string& reference) {
    const Owned<CURLU> url(allocated(curl_url()));
    char* result = nullptr;
    // Setting a URL on a handle that already holds one resolves it against that one, so the base
    // must go first: "c" set on a path of "/a/b" gives "/a/c".
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &result, 0) != CURLUE_OK) {
        throw HttpError(Kind::InvalidAddress, "A redirect named an unusable address");
    }
    // The string is copied before the temporary owner frees libcurl's buffer.
    return Owned<char>(result).get();
}

}  // namespace zunvex::net::curl
