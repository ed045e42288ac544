/*
 * Turns a text key, a language and parameters into a finished sentence, and keeps the language in
 * use for the whole program. set_language stores that language in _current, and text and
 * display_date read it when their caller passes an empty one. text picks a template from TEXTS,
 * and fill replaces its placeholders through _param. A parameter may itself be a failure with its
 * own key, in which case _param calls text again, so a sentence and the reason inside it come out
 * in the same language. At startup, system_language can supply a code, but it takes effect once it
 * is handed to set_language.
 */
#include "i18n/i18n.h"

#include "base/unicode.h"
#include "i18n/catalogue.h"
#include "platform/failure.h"
#include "platform/system.h"

namespace zunvex::i18n {
namespace {

// Pairs a Windows primary language with the launcher's code for it. Regional variants need no rows
// of their own, because language_of removes the region before it compares. A code added here
// should also be in CODES, or set_language turns it into FALLBACK.
constexpr std::array<std::pair<int, std::string_view>, 5> WINDOWS_LANGUAGES = {
    {{0x16, "pt"}, {0x09, "en"}, {0x0A, "es"}, {0x15, "pl"}, {0x07, "de"}}};
// The low ten bits of a Windows language identifier are the primary language, and the bits above
// them the region. Brazilian 0x0416 and European 0x0816 Portuguese both become 0x16, which gives
// "pt".
constexpr int PRIMARY_LANGUAGE_MASK = 0x3FF;

// Just the English form of display_date uses these names, the other languages write the month as a
// number. The order matters, since the index is the month minus one.
constexpr std::array<std::string_view, 12> MONTHS_EN = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Shared by the whole program and read at each call that passes no language, so a change affects
// later sentences but not strings already built. It is a plain variable without a lock, so
// set_language must not overlap with a read on another thread.
std::string_view _current = FALLBACK;

// An empty language stands for the current one. Another code is passed on unchecked: text() then
// falls back for one it has no template for, while display_date gives it the form with slashes.
std::string_view or_current(std::string_view lang) {
    return lang.empty() ? _current : lang;
}

// Turns one parameter into the words that replace its placeholder. Strings go in as they are and
// numbers as plain decimal digits without grouping, so 12000 gives "12000" in each language. What
// remains is an exception_ptr, which must hold an exception, because rethrowing a null one is
// undefined.
std::string _param(const Param& value, std::string_view lang) {
    if (const auto* plain = std::get_if<std::string>(&value)) {
        return *plain;
    }
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    try {
        // An exception_ptr doesn't reveal the type it holds, so it is thrown again here to let the
        // handlers below tell a translatable failure from the rest. The exception doesn't leave
        // this function.
        std::rethrow_exception(std::get<std::exception_ptr>(value));
    } catch (const Message& keyed) {
        // The inner sentence gets the same language as the outer one. If log_error receives a
        // failure with the key err_cancelled, German gives "❌ Abgebrochen". Failures can be
        // nested, since the parameters of this one pass through fill and _param in turn. A missing
        // parameter in the inner sentence throws out of this handler, and the one below doesn't
        // catch it.
        return text(keyed.text_key, lang, keyed.params);
    } catch (...) {
        // Without a text key there is nothing to look up, so the wording comes from message_of and
        // lang has no influence on it.
        return message_of(std::current_exception());
    }
}

// One pass, so braces inside a value are never taken for a placeholder.
std::string fill(std::string_view pattern, std::string_view lang, const Params& params) {
    std::string sentence;
    // Positions are relative to what is left of the pattern, which gets shorter with each round.
    // The loop ends when no opening brace remains, and the rest is then added after it.
    for (std::size_t open = 0; (open = pattern.find('{')) != std::string_view::npos;) {
        const std::size_t close = pattern.find('}', open);
        // The name is what stands between the braces. In "Launcher v{version}" the braces are at
        // 10 and 18, so the name starts at 11 and has 18 - 10 - 1 = 7 characters.
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto value = params.find(name);
        // A placeholder without a value throws, so a misspelled name in one translation fails in
        // that language alone. Parameters that the template doesn't mention are ignored.
        if (value == params.end()) {
            throw std::invalid_argument("no value for the placeholder " + std::string(name));
        }
        // The text before the brace and the value go straight to the result, and must be taken
        // before the pattern is cut below, since open counts from its present start.
        sentence.append(pattern.substr(0, open)).append(_param(value->second, lang));
        // Drops everything up to and including the closing brace. In the example above that is 19
        // characters, which leaves an empty pattern.
        pattern.remove_prefix(close + 1);
    }
    return sentence.append(pattern);
}

// Reads a number made of digits alone and throws std::out_of_range for anything else. Each digit
// is first rewritten in ASCII, because std::stoull reads no other kind, while unicode::digit_value
// decides what counts as a digit. "07" gives 7.
unsigned long long whole_number(std::string_view digits) {
    std::string ascii;
    // The body runs at least once, so empty input reaches the check below and throws there instead
    // of passing an empty string to std::stoull, which would throw a different exception.
    do {
        const auto digit =
            digits.empty() ? std::nullopt : unicode::digit_value(unicode::take_first(digits));
        if (!digit) {
            // The same type that std::stoull throws for a number too large and MONTHS_EN.at for a
            // month outside the table, so a caller of display_date meets one kind of error for a
            // bad day or month.
            throw std::out_of_range("not a whole number");
        }
        ascii += static_cast<char>('0' + *digit);
    } while (!digits.empty());
    // Base 10 is the default, so a leading zero doesn't mean octal and "08" gives 8.
    return std::stoull(ascii);
}

}  // namespace

// The whole code must match, including its case. Use this to tell a known code from an unknown one
// beforehand, because set_language doesn't report the difference.
bool is_language(std::string_view code) {
    return std::ranges::find(CODES, code) != CODES.end();
}

std::string_view language() {
    return _current;
}

// An unknown code selects FALLBACK, it doesn't leave the previous language in place.
void set_language(std::string_view code) {
    const auto found = std::ranges::find(CODES, code);
    // Stores the element from CODES and not the argument. _current is a view, so keeping the
    // caller's would leave it dangling once that string is gone.
    _current = found != CODES.end() ? *found : FALLBACK;
}

// The name comes from the LANGUAGES row with this code. An unknown code is returned as its own
// name, so there is still something to display.
std::string language_name(std::string_view code) {
    const auto found = std::ranges::find(LANGUAGES, code, &Language::code);
    return std::string(found != LANGUAGES.end() ? found->name : code);
}

// Maps a Windows language identifier to one of the launcher's codes, whatever the region: 0x0407
// and 0x0807 are both 7 after the mask and give "de". A language without a row, such as French
// with 0x040C, gives FALLBACK.
std::string_view language_of(std::uint16_t language_id) {
    for (const auto& [primary, code] : WINDOWS_LANGUAGES) {
        if (primary == (language_id & PRIMARY_LANGUAGE_MASK)) {
            return code;
        }
    }
    return FALLBACK;
}

// Only reports a code and leaves _current alone. If the platform has no identifier to offer, the
// answer is FALLBACK, the same as for a language without a translation.
std::string_view system_language() {
    const auto id = platform::display_language_id();
    return id ? language_of(*id) : FALLBACK;
}

// Finds the template for a key and fills it in. A missing translation falls back without an error,
// but a missing parameter throws std::invalid_argument from fill, so the parameters must cover the
// placeholders of the template that is chosen.
std::string text(std::string_view key, std::string_view lang, const Params& params) {
    const auto entry = TEXTS.find(key);
    if (entry == TEXTS.end()) {
        // An unknown key is returned as the sentence and its parameters are dropped, so a mistyped
        // key appears on screen under its own name.
        return std::string(key);
    }
    const auto own = entry->second.find(or_current(lang));
    const bool translated = own != entry->second.end() && !own->second.empty();
    // at() throws when the entry has no FALLBACK template, so one of the five codes in _t has to
    // be FALLBACK. It runs just when the wanted translation is absent or empty.
    const std::string_view pattern = translated ? own->second : entry->second.at(FALLBACK);
    // Without parameters the template is returned untouched, and its placeholders, if it has some,
    // stay visible in braces. With parameters, lang goes on as the caller gave it, and an empty
    // one is resolved again for a nested failure.
    return params.empty() ? std::string(pattern) : fill(pattern, lang, params);
}

// Writes a date in the order the language expects. Month "03" and day "07" start as "Mar 7, " in
// English, "07.03." in German and Polish, and "07/03/" in the others, with the year after them.
// Only English reads the numbers, so only there does a bad day or month throw, elsewhere the parts
// are copied as they are, leading zeros included.
std::string display_date(std::string_view year, std::string_view month, std::string_view day,
                         std::string_view time, std::string_view lang) {
    // Must come before the comparisons below, or an empty language would get the form with slashes
    // even while English is the current one.
    lang = or_current(lang);
    std::string date;
    if (lang == "en") {
        // Month "12" gives index 11, which is Dec. at() does the range check: "13" gives 12 and
        // throws, and "00" wraps around to the largest unsigned value and throws too.
        const std::string_view name = MONTHS_EN.at(whole_number(month) - 1);
        date.append(name).append(" ").append(std::to_string(whole_number(day))).append(", ");
    } else {
        const char* separator = lang == "de" || lang == "pl" ? "." : "/";
        date.append(day).append(separator).append(month).append(separator);
    }
    date.append(year);
    // The time is added as given, after a space, and an empty one leaves no trailing space.
    return time.empty() ? date : date.append(" ").append(time);
}

}  // namespace zunvex::i18n
