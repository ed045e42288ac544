#include "net/url.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"

namespace zunvex::net {
namespace {

constexpr auto npos = std::string_view::npos;

bool is_one_of(char c, std::string_view set) {
    return set.find(c) != npos;
}

bool is_unreserved(char c) {
    return is_letter(c) || is_digit(c) || is_one_of(c, "_.-~");
}

bool is_scheme(std::string_view text) {
    return !text.empty() && is_letter(text.front()) && std::ranges::all_of(text, [](char c) {
        return is_letter(c) || is_digit(c) || is_one_of(c, "+-.");
    });
}

bool looks_like_ipv6(std::string_view host) {
    return is_one_of(':', host) && host.find_first_not_of("0123456789abcdefABCDEF:.") == npos;
}

bool is_host_name(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return is_unreserved(c) || static_cast<unsigned char>(c) >= 0x80;
    });
}

std::string cleaned(std::string_view address) {
    std::string text;
    for (const char c : address) {
        const bool leading_junk = text.empty() && static_cast<unsigned char>(c) <= ' ';
        if (!leading_junk && c != '\t' && c != '\n' && c != '\r') {
            text += c;
        }
    }
    return text;
}

bool split_authority(std::string_view authority, Url& url) {
    if (const std::size_t at = authority.rfind('@'); at != npos) {
        url.user_info = authority.substr(0, at);
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority.substr(0, authority.find(':'));
    std::string_view after_host = authority.substr(host.size());
    if (authority.find_first_of("[]") != npos) {
        const std::size_t close = authority.find(']');
        if (!authority.starts_with('[') || close == npos) {
            return false;
        }
        host = authority.substr(1, close - 1);
        after_host = authority.substr(close + 1);
        if (!looks_like_ipv6(host) || !(after_host.empty() || after_host.starts_with(':'))) {
            return false;
        }
    }
    url.host = unicode::lower(host);
    url.port = after_host.substr(after_host.empty() ? 0 : 1);
    return true;
}

}  // namespace

std::optional<Url> split_url(std::string_view address) {
    const std::string text = cleaned(address);
    std::string_view rest = std::string_view(text).substr(0, text.find('#'));

    Url url;
    if (const std::size_t colon = rest.find(':');
        colon != npos && is_scheme(rest.substr(0, colon))) {
        url.scheme = unicode::lower(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        const std::size_t end = std::min(rest.find_first_of("/?", 2), rest.size());
        if (!split_authority(rest.substr(2, end - 2), url)) {
            return std::nullopt;
        }
        rest.remove_prefix(end);
    }
    url.target = rest;
    return url;
}

std::optional<std::string> join_url(const Url& url) {
    const bool ipv6 = looks_like_ipv6(url.host);
    if ((!ipv6 && !is_host_name(url.host)) || !std::ranges::all_of(url.port, is_digit)) {
        return std::nullopt;
    }
    std::string address = url.scheme + "://";
    if (!url.user_info.empty()) {
        address += percent_encode(url.user_info, ":%") + '@';
    }
    address += ipv6 ? '[' + url.host + ']' : url.host;
    if (!url.port.empty()) {
        address += ':' + url.port;
    }
    return address + percent_encode(url.target, "!$%&'()*+,/:;=?@[]");
}

std::string percent_encode(std::string_view bytes, std::string_view keep) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const char c : bytes) {
        if (is_unreserved(c) || is_one_of(c, keep)) {
            text += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            text += {'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]};
        }
    }
    return text;
}

}  // namespace zunvex::net
