#pragma once

#include <boost/json/value.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/failure.h"

/// JSON on top of Boost.JSON, which keeps the order of keys and tells 7 from 7.0.
namespace zunvex::json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

/// Deeper nesting is malformed.
inline constexpr int MAX_DEPTH = 256;

class ParseError : public Failure {
public:
    explicit ParseError(const std::string& message, Origin origin = Origin::here())
        : Failure("MalformedJson", message, nullptr, origin) {}
};

/// Storage for a large document: a few allocations, freed together with its last value.
boost::json::storage_ptr make_arena();

/// Reads one JSON document in UTF-8; a byte-order mark is malformed. An escape that is half a
/// surrogate pair reads as U+FFFD. Throws ParseError.
Value parse(std::string_view text);

struct Bounds {
    std::size_t values;
    std::size_t members_per_object;
};

/// To be asked before text from a stranger is parsed: every value takes memory, and keys that are
/// chosen to collide take time with the square of their number. An empty array or object counts as
/// two values. Text that passes may still be malformed.
bool is_within(std::string_view text, Bounds bounds);

enum class Charset { Utf8, Ascii };

/// One line without blanks, which parse reads back. Charset::Ascii writes every other character as
/// \u escapes.
std::string write(const Value& value, Charset charset = Charset::Utf8);

/// The member `key`; null when it is missing or `value` is not an object.
const Value& member(const Value& value, std::string_view key);

/// The elements of `value`; none when it is not an array.
std::span<const Value> items(const Value& value);

/// The text that `value` holds, if it is one.
std::optional<std::string_view> as_text(const Value& value);

/// A text as it is, any other value as its JSON.
std::string to_text(const Value& value);

/// Null, false, zero, and the empty text, array and object.
bool is_false(const Value& value);

/// The member `key` through to_text, or `fallback` when it is missing or a false value.
std::string text_or(const Value& value, std::string_view key, std::string_view fallback);

}  // namespace zunvex::json
