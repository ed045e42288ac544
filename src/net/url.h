#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zunvex::net {

/// An address split by the generic syntax of RFC 3986. Whatever it lacks is empty.
struct Url {
    std::string scheme;  ///< In lower case.
    std::string user_info;
    std::string host;  ///< In lower case; an IPv6 address without its brackets.
    std::string port;
    std::string target;  ///< The path and the query.

    bool is_web() const { return scheme == "http" || scheme == "https"; }
};

/// Leading blanks and control characters are dropped first, and so is every tab and line break.
/// None when the host has brackets that do not enclose an IPv6 address.
std::optional<Url> split_url(std::string_view address);

/// The address written so that no parser can find another host in it than `url.host`.
/// None when there is no host, or the host or the port cannot be one.
std::optional<std::string> join_url(const Url& url);

/// Every byte but ASCII letters, digits, "_.-~" and those of `keep` as %XX.
std::string percent_encode(std::string_view bytes, std::string_view keep = "/");

}  // namespace zunvex::net
