/*
 * Measures, cuts, trims, lower-cases and decodes text. The functions length, first and strip all
 * step through take_first, so they agree on what one character is. Lower-casing beyond ASCII and
 * decoding from other character sets go through a UTF-16 QString and back. Pure ASCII takes a
 * shorter way in length and lower, and in decode where the character set allows it.
 */
#include "base/unicode.h"

#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace zunvex::unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// For the character sets that Qt leaves to ICU, some of which take a second for 10 MB of nonsense.
constexpr std::size_t MAX_LEGACY_TEXT = 16 << 20;

bool is_separator(QChar::Category category) {
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

bool is_space(char32_t c) {
    // The listed ranges are controls by category, so the separator test alone would miss tabs and
    // line feeds.
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F) || c == 0x85 ||
           is_separator(QChar::category(c));
}

std::string to_utf8(QString text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    // When the caller moved its text in, this frees the UTF-16 form before toStdString makes
    // another copy.
    text.clear();
    return bytes.toStdString();
}

}  // namespace

bool is_ascii(std::string_view text) {
    // No early exit, so that the compiler can vectorise it: whole update lists pass through here.
    unsigned char bits = 0;
    for (const char c : text) {
        bits |= static_cast<unsigned char>(c);
    }
    // The top bit survives the OR if any byte had it. Empty text counts as ASCII.
    return bits < 0x80;
}

char32_t take_first(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Refuses stray continuation bytes, 0xC0 and 0xC1, which could only begin overlong forms, and
    // leads beyond U+10FFFF. Only the lead is consumed here, so the bytes after it are looked at
    // again as characters of their own.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) {
        return REPLACEMENT;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following bytes. E2 82
    // AC goes from 0x2 to 0x82 to 0x20AC.
    char32_t c = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        c = c << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return c;
}

std::size_t length(std::string_view text) {
    if (is_ascii(text)) {
        return text.size();
    }
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        take_first(text);
    }
    return count;
}

std::string_view first(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        take_first(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

std::string_view strip(std::string_view text) {
    std::size_t start = std::string_view::npos;
    std::size_t end = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t position = text.size() - rest.size();
        // take_first shortens `rest`, so `position` lies before the character and `end` behind it.
        // Blanks inside are kept because `end` moves on with each later character: " a b " gives 1
        // and 4, hence "a b".
        if (!is_space(take_first(rest))) {
            start = std::min(start, position);
            end = text.size() - rest.size();
        }
    }
    return end == 0 ? std::string_view() : text.substr(start, end - start);
}

std::string lower(std::string_view text) {
    if (!is_ascii(text)) {
        // ConvertInitialBom keeps a leading U+FEFF as a character; by default the decoder would
        // drop it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        return to_utf8(QString(decoder(QByteArrayView(text))).toLower());
    }
    std::string result(text);
    for (char& c : result) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return result;
}

bool is_printable(char32_t c) {
    const QChar::Category category = QChar::category(c);
    // Relies on Qt listing the five "Other" categories next to each other.
    const bool other = category >= QChar::Other_Control && category <= QChar::Other_NotAssigned;
    return c == ' ' || (!other && !is_separator(category));
}

std::optional<int> digit_value(char32_t c) {
    if (QChar::category(c) != QChar::Number_DecimalDigit) {
        return std::nullopt;
    }
    return QChar::digitValue(c);
}

std::string decode(std::string bytes, const std::string& charset) {
    const auto known = QStringDecoder::encodingForName(charset.c_str());
    // In these two sets ASCII bytes stand for themselves. In UTF-16 they need not, so it must be
    // decoded even when every byte is below 0x80.
    if ((known == QStringDecoder::Utf8 || known == QStringDecoder::Latin1) && is_ascii(bytes)) {
        return bytes;
    }
    QStringDecoder decoder(charset.c_str(), QStringDecoder::Flag::Stateless);
    // `known` is empty for the sets that Qt does not decode itself, and only those have the size
    // limit.
    if (!decoder.isValid() || (!known && bytes.size() > MAX_LEGACY_TEXT)) {
        decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    }
    QString text = decoder(QByteArrayView(bytes));
    std::string().swap(bytes);  // Never more than two forms at once: a text may be very large.
    return to_utf8(std::move(text));
}

}  // namespace zunvex::unicode
