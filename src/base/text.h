#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on byte strings.
namespace zunvex {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The pieces between the separators, empty ones included; they point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Two lowercase digits per byte.
std::string to_hex(std::string_view bytes);
/// `value` in exactly `digits` lowercase digits.
std::string to_hex(std::uint32_t value, int digits);
/// Two digits of either case per byte, with white space allowed between bytes.
std::optional<std::string> from_hex(std::string_view text);

/// Strict Base64: the standard alphabet of RFC 4648, padded to whole groups, and nothing else.
std::optional<std::string> from_base64(std::string_view text);

}  // namespace zunvex
