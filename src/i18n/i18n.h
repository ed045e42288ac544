#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// The five languages, and the rendering of a text key into the sentence that the player reads.
///
/// The current language belongs to the UI thread. Every other thread names its language.
namespace zunvex::i18n {

struct Language {
    std::string_view code;
    std::string_view name;  ///< In the language itself.
};

/// In the order of the language menu. "pt" is Brazilian Portuguese.
inline constexpr std::array<Language, 5> LANGUAGES = {{
    {"pt", "Português"},
    {"en", "English"},
    {"es", "Español"},
    {"pl", "Polski"},
    {"de", "Deutsch"},
}};

inline constexpr auto CODES = [] {
    std::array<std::string_view, LANGUAGES.size()> codes;
    std::ranges::transform(LANGUAGES, codes.begin(), &Language::code);
    return codes;
}();

inline constexpr std::string_view FALLBACK = "en";
/// The language that the update server writes its patch notes in.
inline constexpr std::string_view NOTES_SOURCE = "pt";

/// A text, a whole number or a failure.
using Param = std::variant<std::string, std::int64_t, std::exception_ptr>;
using Params = std::map<std::string, Param, std::less<>>;

/// A sentence that is not rendered yet. A failure that derives from it is a keyed failure: as a
/// parameter it reads as this sentence, in the language of the sentence around it.
struct Message {
    std::string text_key;
    Params params = {};
};

/// Whether `code` is one of CODES, exactly.
bool is_language(std::string_view code);

std::string_view language();
/// Anything but one of CODES selects FALLBACK.
void set_language(std::string_view code);

/// The language's own name; an unknown code as it is.
std::string language_name(std::string_view code);

/// The language of a Windows LANGID, whatever its country; FALLBACK when it is none of the five.
std::string_view language_of(std::uint16_t language_id);
/// The Windows display language, or FALLBACK.
std::string_view system_language();

/// The sentence of `key` in `lang` (empty: the current language) with `params` filled in.
/// An unknown key gives the key, an unknown language English, and no parameters the raw template.
/// Throws std::invalid_argument when `params` is not empty but lacks a placeholder's value.
std::string text(std::string_view key, std::string_view lang = {}, const Params& params = {});

/// A date as the players of `lang` (empty: the current language) write it. The English form throws
/// std::out_of_range for a month outside 1 to 12 and for a month or day that is not a number.
std::string display_date(std::string_view year, std::string_view month, std::string_view day,
                         std::string_view time = {}, std::string_view lang = {});

}  // namespace zunvex::i18n
