/*
 * Checks the catalogue of texts and the functions that read it. One test holds the five languages
 * of a key together by a common shape; the others look up texts with and without parameters and
 * map Windows language ids to codes. An empty language code means the one set last with
 * set_language(), so the order of calls counts.
 */
#include "i18n/i18n.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "base/unicode.h"
#include "i18n/catalogue.h"

namespace zunvex::test {
namespace {

using namespace i18n;

/// What all five texts of a key must share.
auto shape_of(std::string_view view) {
    // Whole placeholders come before single braces, so that {count} is one mark and not two.
    static const std::regex kept(
        R"(\{[a-z_]+\}|[{}]|\n|  •  |launcher\.log|require_https|HTTPS|Windows|\bMB\b|\bEsc\b)");
    const std::string text(view);
    const std::multiset<std::string> marks(
        std::sregex_token_iterator(text.begin(), text.end(), kept), {});
    // A text that starts with a symbol must share the part up to its first space. Without a space,
    // npos + 1 wraps to 0 and the part is empty.
    const bool has_symbol = unicode::take_first(view) >= 0x2000;
    return std::pair(marks, has_symbol ? text.substr(0, text.find(' ') + 1) : "");
}

TEST(Catalogue, EveryKeyHasTheSameShapeInAllFiveLanguages) {
    EXPECT_EQ(TEXTS.size(), 99U);
    for (const auto& [key, entry] : TEXTS) {
        for (const std::string_view code : CODES) {
            const std::string_view sentence = entry.at(code);
            ASSERT_FALSE(sentence.empty()) << key << ' ' << code;
            EXPECT_EQ(unicode::strip(sentence), sentence) << key << ' ' << code;
            EXPECT_EQ(shape_of(sentence), shape_of(entry.at("en"))) << key << ' ' << code;
        }
    }
}

TEST(Text, FillsParametersOnceAndFallsBackToEnglish) {
    set_language("pt");
    EXPECT_EQ(text("status_downloading", {}, {{"count", 12}}), "Baixando 12 arquivos...");
    EXPECT_EQ(text("status_downloading", "fr", {{"count", -3}, {"unused", "x"}}),
              "Downloading -3 files...");
    set_language("PT");
    EXPECT_EQ(text("status_downloading"), "Downloading {count} files...");
    // Values are not searched again, or {reason} would be filled a second time.
    EXPECT_EQ(text("err_download", {}, {{"name", "{reason}"}, {"reason", "{name}"}}),
              "Could not download {reason}: {name}");
    EXPECT_EQ(text("no_such_key", {}, {{"count", 1}}), "no_such_key");
    EXPECT_THAT(
        [] {
            text("err_older_list", {}, {{"version", 7}});
        },
        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("last")));
}

TEST(Languages, EveryCountryOfAWindowsLanguageGivesItsCode) {
    // The low ten bits are the language: 0x0C07 gives 7, German, while 0x0116 keeps its ninth bit
    // and so is not the Portuguese 0x16.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x0416, "pt"}, {0x0816, "pt"}, {0x0809, "en"}, {0x0C0A, "es"},
        {0x0415, "pl"}, {0x0C07, "de"}, {0x040C, "en"}, {0x0116, "en"}};
    for (const auto& [id, code] : cases) {
        EXPECT_EQ(language_of(id), code) << id;
    }
}

}  // namespace
}  // namespace zunvex::test
