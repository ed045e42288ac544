#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "net/http_client.h"

/// libcurl's handles and errors in C++ terms.
namespace zunvex::net::curl {

struct Release {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(char* text) const { curl_free(text); }
};
template <typename T>
using Owned = std::unique_ptr<T, Release>;

// Apart, because CURLM and CURL are one type in some versions of libcurl.
struct ReleaseMulti {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using Multi = std::unique_ptr<CURLM, ReleaseMulti>;

Owned<CURL> make_easy();
Multi make_multi();

/// Whether libcurl's TLS library is the very OpenSSL that we link, so that we may touch its
/// objects.
bool runs_on_our_openssl();

/// Throw HttpError unless `code` is success. `detail` replaces libcurl's general message.
void check(CURLcode code, const char* detail = "");
void check(CURLMcode code);

/// A header of the response being received; empty when it has none.
std::string header(CURL* easy, const char* name);

/// The address that the relative `reference` names from `base`. Throws HttpError.
std::string resolve(const std::string& base, const std::string& reference);

}  // namespace zunvex::net::curl
