/*
 * Splits byte strings and converts them to and from hexadecimal and Base64. The splitter and the
 * encoders accept any bytes, while the two decoders give up with no value at the first malformed
 * piece.
 */
#include "base/text.h"

#include <charconv>

namespace zunvex {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string to_hex(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        text += to_hex(static_cast<unsigned char>(byte), 2);
    }
    return text;
}

std::string to_hex(std::uint32_t value, int digits) {
    std::string text;
    while (digits-- > 0) {
        // The highest digit comes first: 0x1F in 2 digits is shifted by 4, then by 0, giving "1f".
        // Higher digits that do not fit are dropped. More than 8 digits would shift a 32-bit value
        // too far, which is undefined.
        text += "0123456789abcdef"[value >> (4 * digits) & 0xF];
    }
    return text;
}

std::optional<std::string> from_hex(std::string_view text) {
    std::string bytes;
    for (std::size_t start = 0; (start = text.find_first_not_of(" \t\n\v\f\r")) != text.npos;) {
        const std::string_view pair = text.substr(start, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr;
        // from_chars stops at the first character that is no hex digit, so "4" and "4g" both end
        // after one and are refused.
        if (end - pair.data() != 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
        text.remove_prefix(start + 2);
    }
    return bytes;
}

std::optional<std::string> from_base64(std::string_view text) {
    constexpr std::string_view ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // At most two signs go; another one is not in ALPHABET and fails below.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string bytes;
    std::size_t bits = 0;
    int bit_count = 0;
    for (const char c : text) {
        const std::size_t value = ALPHABET.find(c);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        // Bytes already written drift upwards and out of the unsigned value harmlessly; only the
        // lowest `bit_count` bits are still owed. Two characters make 12 bits: one byte, with 4
        // left.
        bits = bits << 6 | value;
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            bytes += static_cast<char>(bits >> bit_count & 0xFF);
        }
    }
    return bytes;
}

}  // namespace zunvex
