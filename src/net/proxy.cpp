/*
 * Chooses the proxy for an address. current() takes a snapshot of the environment and the Internet
 * settings, and proxy_for() decides from that snapshot alone. The environment's proxy for the
 * scheme comes first, then the bypass list, then the server list. An empty string means a direct
 * connection throughout.
 */
#include "net/proxy.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"

namespace zunvex::net {
namespace {

// The order is the priority: the first variable that yields a value ends the search, so a scheme's
// own variable outranks all_proxy.
std::string first_set(std::initializer_list<const char*> variables) {
    for (const char* name : variables) {
        if (const auto value = platform::environment_variable(name)) {
            return *value;
        }
    }
    return {};
}

/// Whether `text` matches `pattern`, in which "*" stands for any run of characters.
bool matches(std::string_view pattern, std::string_view text) {
    const std::vector<std::string_view> pieces = split(pattern, '*');
    if (pieces.size() == 1) {
        return text == pattern;
    }
    if (!text.starts_with(pieces.front())) {
        return false;
    }
    // Matched text is cut off so that pieces cannot overlap: "ab*ba" does not match "aba", as only
    // "a" is left for "ba". Middle pieces take their leftmost place, which leaves the most text
    // for the rest.
    text.remove_prefix(pieces.front().size());
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        const std::size_t found = text.find(pieces[i]);
        if (found == std::string_view::npos) {
            return false;
        }
        text.remove_prefix(found + pieces[i].size());
    }
    return text.ends_with(pieces.back());
}

bool is_bypassed(const Url& url, std::string_view bypass_list) {
    // Windows never sends a request for this PC to the proxy, listed or not.
    if (url.host == "localhost" || url.host == "127.0.0.1" || url.host == "::1") {
        return true;
    }
    // Only the patterns are lowered here, so a match relies on `url` holding its scheme and host
    // in lower case.
    const std::string patterns = unicode::lower(bypass_list);
    return std::ranges::any_of(split(patterns, ';'), [&](std::string_view pattern) {
        pattern = unicode::strip(pattern);
        if (pattern == "<local>") {
            // A plain name such as "intranet" counts as local; a dot or colon marks a full domain
            // name or an IP address.
            return url.host.find_first_of(".:") == std::string::npos;
        }
        return matches(pattern, url.host) || matches(pattern, url.host + ':' + url.port) ||
               matches(pattern, url.scheme + "://" + url.host);
    });
}

std::string server_for(std::string_view scheme, std::string_view servers) {
    std::string for_any_scheme;
    for (const std::string_view padded : split(servers, ';')) {
        const std::string_view entry = unicode::strip(padded);
        const std::size_t equals = entry.find('=');
        const std::string name = unicode::lower(entry.substr(0, equals));
        if (equals == std::string_view::npos) {
            // An empty entry, as after a trailing semicolon, must not erase the server found
            // before it.
            for_any_scheme = entry.empty() ? for_any_scheme : std::string(entry);
        } else if (name == scheme) {
            return std::string(entry.substr(equals + 1));
        } else if (name == "socks") {
            for_any_scheme = "socks4://" + std::string(entry.substr(equals + 1));
        }
    }
    return for_any_scheme;
}

}  // namespace

ProxySettings ProxySettings::current() {
    return {first_set({"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}),
            first_set({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}),
            platform::internet_proxy()};
}

std::string ProxySettings::proxy_for(const Url& url) const {
    const std::string& from_environment = url.scheme == "https" ? https : http;
    // The bypass list is not applied to a proxy from the environment. In the other two cases the
    // value returned is empty, hence a direct connection.
    if (!from_environment.empty() || !internet || is_bypassed(url, internet->bypass)) {
        return from_environment;
    }
    return server_for(url.scheme, internet->server);
}

}  // namespace zunvex::net
