/*
 * Settles on a character set for a response body, then has it decoded to UTF-8. A charset named in
 * the content type wins; only without one does the type, or else the body's first bytes, decide.
 */
#include "net/body_text.h"

#include "base/text.h"
#include "base/unicode.h"

namespace zunvex::net {
namespace {

using namespace std::string_view_literals;

std::string named_charset(std::string_view content_type) {
    for (const std::string_view parameter : split(content_type, ';')) {
        const std::vector<std::string_view> sides = split(parameter, '=');
        // Matches only because body_text() passes the type in lower case. An empty value returns
        // an empty name, which the caller treats as no charset.
        if (sides.size() == 2 && unicode::strip(sides[0]) == "charset") {
            std::string name(unicode::strip(sides[1]));
            std::erase_if(name, [](char c) { return c == '"' || c == '\''; });
            return name;
        }
    }
    return {};
}

// A JSON text begins with an ASCII character, so where its zero bytes lie tells the encoding.
const char* charset_by_first_bytes(std::string_view body) {
    if (body.size() < 2) {
        return "UTF-8";
    }
    // Must precede the single-zero test, which would take UTF-32BE for UTF-16BE.
    if (body.starts_with("\0\0"sv)) {
        return "UTF-32BE";
    }
    if (body[0] == '\0' || body.starts_with("\xFE\xFF")) {
        return "UTF-16BE";
    }
    if (body[1] == '\0' || body.starts_with("\xFF\xFE")) {
        // "{" is 7B 00 00 00 in UTF-32LE but 7B 00 in UTF-16LE.
        return body.substr(2).starts_with("\0\0"sv) ? "UTF-32LE" : "UTF-16LE";
    }
    return "UTF-8";
}

}  // namespace

std::string body_text(std::string body, std::string_view content_type) {
    const std::string type = unicode::lower(content_type);
    std::string charset = named_charset(type);
    if (charset.empty()) {
        const bool is_text = type.find("text") != std::string::npos;
        charset = is_text ? "ISO-8859-1" : charset_by_first_bytes(body);
    }
    return unicode::decode(std::move(body), charset);
}

}  // namespace zunvex::net
