#include "base/json.h"

#include <boost/json/src.hpp>

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/text.h"
#include "base/unicode.h"

namespace zunvex::json {
namespace {

constexpr std::size_t ESCAPE_LENGTH = 6;  // \uXXXX

enum class Half { None, Leading, Trailing };

Half surrogate_escape_at(std::string_view text, std::size_t position) {
    const std::string_view escape = text.substr(position, ESCAPE_LENGTH);
    unsigned unit = 0;
    if (escape.size() == ESCAPE_LENGTH && escape.starts_with("\\u")) {
        std::from_chars(escape.data() + 2, escape.data() + ESCAPE_LENGTH, unit, 16);
    }
    if (unit < 0xD800 || unit > 0xDFFF) {
        return Half::None;
    }
    return unit < 0xDC00 ? Half::Leading : Half::Trailing;
}

/// Mends the escape at `position` when it is a lone surrogate. Returns how far to move on.
std::size_t soften_escape(std::string& text, std::size_t position) {
    const Half half = surrogate_escape_at(text, position);
    if (half == Half::Leading &&
        surrogate_escape_at(text, position + ESCAPE_LENGTH) == Half::Trailing) {
        return 2 * ESCAPE_LENGTH;
    }
    if (half != Half::None) {
        text.replace(position, ESCAPE_LENGTH, "\\ufffd");
    }
    return 2;
}

/// Caps the exponent whose "e" is at `position`, keeping its length. Returns how far to move on.
std::size_t soften_exponent(std::string& text, std::size_t position) {
    constexpr std::string_view BEYOND_ANY_DOUBLE = "99999999";
    const std::size_t start = std::min(text.find_first_not_of("+-0", position + 1), text.size());
    const std::size_t end = std::min(text.find_first_not_of("0123456789", start), text.size());
    if (end - start > BEYOND_ANY_DOUBLE.size()) {
        std::fill(text.data() + start, text.data() + end, '0');
        std::ranges::copy(BEYOND_ANY_DOUBLE, text.data() + end - BEYOND_ANY_DOUBLE.size());
    }
    return end - position;
}

/// Boost.JSON refuses two things that the grammar allows: a lone surrogate escape, and an exponent
/// beyond 32 bits. This gives the same document without them.
std::string softened(std::string_view original) {
    std::string text(original);
    bool in_string = false;
    for (std::size_t i = 0; i < text.size();) {
        if (in_string && text[i] == '\\') {
            i += soften_escape(text, i);
        } else if (!in_string && (text[i] == 'e' || text[i] == 'E')) {
            i += soften_exponent(text, i);
        } else {
            in_string ^= text[i++] == '"';
        }
    }
    return text;
}

/// Calls `visit` with the position of each character outside the strings, until it returns false.
template <typename Visit>
bool all_outside_strings(std::string_view text, const Visit& visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"';) {
                i += text[i] == '\\' ? 2 : 1;
            }
        } else if (!visit(i)) {
            return false;
        }
    }
    return true;
}

/// Boost.JSON 1.81 reads 1e999 as infinite and 0e999 as not a number, and writes both as words that
/// are not JSON. Each becomes a number of the same length.
void mend_words(std::string& text) {
    all_outside_strings(text, [&](std::size_t position) {
        if (text[position] == 'I') {
            text.replace(position, sizeof "Infinity" - 1, "1e999999");
        } else if (text[position] == 'N') {
            text.replace(position, sizeof "NaN" - 1, "0.0");
        }
        return true;
    });
}

Value parse_strictly(std::string_view text, boost::system::error_code& error) {
    boost::json::parse_options options;
    options.max_depth = MAX_DEPTH;
    return boost::json::parse(text, error, make_arena(), options);
}

// In JSON, characters beyond ASCII occur only inside strings, so the text needs no parsing.
std::string escaped_to_ascii(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = unicode::take_first(text);
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x10000) {
            result += "\\u" + to_hex(c, 4);
        } else {
            result += "\\u" + to_hex(0xD800 + ((c - 0x10000) >> 10), 4);
            result += "\\u" + to_hex(0xDC00 + (c & 0x3FF), 4);
        }
    }
    return result;
}

}  // namespace

boost::json::storage_ptr make_arena() {
    return boost::json::make_shared_resource<boost::json::monotonic_resource>();
}

Value parse(std::string_view text) {
    boost::system::error_code error;
    if (Value value = parse_strictly(text, error); !error) {
        return value;
    }
    if (Value value = parse_strictly(softened(text), error); !error) {
        return value;
    }
    throw ParseError("not valid JSON in UTF-8 (" + error.message() + ")");
}

bool is_within(std::string_view text, Bounds bounds) {
    std::size_t values = 1;
    std::vector<std::size_t> members;  // Of each object that is open.
    return all_outside_strings(text, [&](std::size_t position) {
        const char c = text[position];
        if (c == '{') {
            members.push_back(0);
        } else if (c == '}' && !members.empty()) {
            members.pop_back();
        } else if (c == ':' && !members.empty()) {
            return ++members.back() <= bounds.members_per_object;
        }
        return (c != '{' && c != '[' && c != ',') || ++values <= bounds.values;
    });
}

std::string write(const Value& value, Charset charset) {
    std::string text = boost::json::serialize(value);
    mend_words(text);
    if (charset == Charset::Ascii && !unicode::is_ascii(text)) {
        return escaped_to_ascii(text);
    }
    return text;
}

const Value& member(const Value& value, std::string_view key) {
    static const Value null;
    const Value* found = value.is_object() ? value.get_object().if_contains(key) : nullptr;
    return found != nullptr ? *found : null;
}

std::span<const Value> items(const Value& value) {
    const Array* array = value.if_array();
    return array != nullptr ? std::span(array->data(), array->size()) : std::span<const Value>();
}

std::optional<std::string_view> as_text(const Value& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return std::string_view(value.get_string());
}

std::string to_text(const Value& value) {
    const auto text = as_text(value);
    return text ? std::string(*text) : write(value);
}

bool is_false(const Value& value) {
    switch (value.kind()) {
        case boost::json::kind::null:
            return true;
        case boost::json::kind::bool_:
            return !value.get_bool();
        case boost::json::kind::string:
            return value.get_string().empty();
        case boost::json::kind::array:
            return value.get_array().empty();
        case boost::json::kind::object:
            return value.get_object().empty();
        default:
            return value.to_number<double>() == 0;
    }
}

std::string text_or(const Value& value, std::string_view key, std::string_view fallback) {
    const Value& found = member(value, key);
    return is_false(found) ? std::string(fallback) : to_text(found);
}

}  // namespace zunvex::json
