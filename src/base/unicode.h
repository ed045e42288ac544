#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Operations on UTF-8 text. Lengths and positions count code points; a byte that is not UTF-8
/// counts as one U+FFFD.
namespace zunvex::unicode {

bool is_ascii(std::string_view text);

/// Removes the first character from the non-empty `text` and returns it.
char32_t take_first(std::string_view& text);

std::size_t length(std::string_view text);

/// The first `count` characters.
std::string_view first(std::string_view text, std::size_t count);

/// `text` without white space at either end.
std::string_view strip(std::string_view text);

/// Full Unicode lower-casing, the same in every locale.
std::string lower(std::string_view text);

/// False for controls, format characters, surrogates, private-use and unassigned code points, and
/// for every separator but the blank.
bool is_printable(char32_t c);

/// The value of a decimal digit of any script.
std::optional<int> digit_value(char32_t c);

/// `bytes` in the named character set as valid UTF-8, without a leading byte-order mark. What does
/// not decode becomes U+FFFD. An unknown character set is read as UTF-8, and so are more than
/// 16 MiB in any but UTF-16, UTF-32 and ISO-8859-1.
std::string decode(std::string bytes, const std::string& charset);

}  // namespace zunvex::unicode
