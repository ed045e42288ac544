/*
 * Fetches the update list, verifies it and builds a Manifest from it. The order is request_answer,
 * then _verified_manifest on the signed text inside that answer, then read_manifest with both the
 * verified list and the answer. read_manifest counts on the checks of _verified_manifest and does
 * not repeat them. Files, sizes and hashes come from the signed list; the two addresses and the
 * patch notes come from the unsigned answer and are checked or cleaned separately. What is refused
 * surfaces as an exception with a text key.
 */
#include "core/update_list.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"
#include "core/ed25519.h"
#include "core/failures.h"
#include "net/body_text.h"

namespace zunvex {
namespace {

constexpr const char* REQUEST_BODY = R"({"launcher": true, "signed": true})";

/// Room for years of patch notes. The list itself is one text, however many files it has.
constexpr json::Bounds ANSWER_BOUNDS = {.values = 1'000'000, .members_per_object = 256};

/// In bytes, and more than web servers accept. Every download makes copies of its address.
constexpr std::size_t MAX_ADDRESS = 16 << 10;

/// In characters. Laying out megabytes of unsigned text would freeze the window.
constexpr std::size_t MAX_SERVER_ERROR = 10'000;

// Without a branch: on the digits of a hash it would be mispredicted every other time.
constexpr auto is_lower_hex_digit = [](char c) -> bool {
    return is_digit(c) | ((c >= 'a') & (c <= 'f'));
};

bool is_sha256(const json::Value& value) {
    const auto text = json::as_text(value);
    // Capital digits are refused, so equal hashes are equal texts, which DiskNames::claim relies
    // on when it compares them. Counting all 64 avoids the early exit that all_of would take.
    return text && text->size() == 64 && std::ranges::count_if(*text, is_lower_hex_digit) == 64;
}

/// Two to four numbers of one to four digits, joined by dots.
bool is_version(const json::Value& value) {
    const std::vector<std::string_view> numbers = split(json::as_text(value).value_or(""), '.');
    // "1.5.5" passes; "2" has too few numbers and "1..5" an empty one. At four digits, each number
    // fits the int that _version_key reads it into.
    return numbers.size() >= 2 && numbers.size() <= 4 &&
           std::ranges::all_of(numbers, [](std::string_view number) {
               return !number.empty() && number.size() <= 4 &&
                      std::ranges::all_of(number, is_digit);
           });
}

std::string escape_of(char32_t c) {
    switch (c) {
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        default:
            return c <= 0xFF     ? "\\x" + to_hex(c, 2)
                   : c <= 0xFFFF ? "\\u" + to_hex(c, 4)
                                 : "\\U" + to_hex(c, 8);
    }
}

/// `text` in quotes, with everything that would be invisible written as an escape.
std::string quoted_literal(std::string_view text) {
    // Double quotes are used only where they save escapes: it's becomes "it's". A text with both
    // kinds stays in single quotes, with its own single quotes escaped.
    const bool only_single = text.find('\'') != text.npos && text.find('"') == text.npos;
    const char quote = only_single ? '"' : '\'';
    std::string literal(1, quote);
    while (!text.empty()) {
        // The bytes must be taken before take_first, which removes the character from `text`.
        const std::string_view bytes = unicode::first(text, 1);
        const char32_t c = unicode::take_first(text);
        // Escaping the backslash keeps a literal \n in the path apart from a real line break,
        // which escape_of writes the same way.
        if (bytes.front() == '\\' || bytes.front() == quote) {
            literal += '\\';
        }
        literal += unicode::is_printable(c) ? std::string(bytes) : escape_of(c);
    }
    return literal + quote;
}

// Too large an answer counts as a broken transfer, the same kind that receive_json names when
// memory runs out.
void require_within_limits(bool within) {
    if (!within) {
        throw net::HttpError(net::HttpError::Kind::BrokenTransfer, "The answer is too large");
    }
}

json::Value parse_answer(std::string_view text) {
    // Decoding may have tripled its size.
    require_within_limits(text.size() <= MAX_ANSWER_SIZE && json::is_within(text, ANSWER_BOUNDS));
    // The bounds were checked on the text, before parsing spends memory on its values.
    json::Value answer = json::parse(text);
    for (const char* key : {"url", "launcher_setup_url"}) {
        // A missing address counts as empty and passes here, as this is only about length.
        // read_manifest and read_launcher_setup refuse it where they need it.
        const std::string_view address = json::as_text(json::member(answer, key)).value_or("");
        require_within_limits(address.size() <= MAX_ADDRESS);
    }
    return answer;
}

json::Value receive_json(net::HttpClient& client, const std::string& url, AddressRule rule) {
    std::string content_type;
    std::string body;
    // Judges status and redirects on the head alone, so a refused answer does not depend on its
    // body.
    const auto on_head = [&](const net::Response& response) {
        response.raise_for_status();
        rule._check_redirects(response);
        content_type = response.content_type;
    };
    const auto on_piece = [&](std::string_view piece) {
        // `body` never exceeds the limit, so the subtraction cannot wrap below zero. The check
        // comes before the append, which keeps an oversized piece from being stored.
        require_within_limits(piece.size() <= MAX_ANSWER_SIZE - body.size());
        body += piece;
    };
    try {
        client.send({url, REQUEST_BODY}, {on_head, on_piece});
        return parse_answer(net::body_text(std::move(body), content_type));
    } catch (const LauncherError&) {
        throw;  // A cancel and the address rule's refusal keep their own keys.
    } catch (const Failure& failure) {
        throw LauncherError("err_unreachable", {{"error", failure.kind()}},
                            std::current_exception());
    } catch (const std::bad_alloc&) {
        // Even within the limits, an answer can be more than a small PC can hold.
        throw LauncherError("err_unreachable", {{"error", "BrokenTransfer"}},
                            std::current_exception());
    }
}

// Returns the error instead of throwing it, so that the `throw` stays visible in request_answer.
// The "…" is added only when something was cut.
LauncherError server_error(const json::Value& value) {
    const std::string text = json::to_text(value);
    const std::string shown(unicode::first(text, MAX_SERVER_ERROR));
    return LauncherError("err_server", {{"error", shown == text ? shown : shown + "…"}});
}

json::Value parse_list(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::ParseError&) {
        // By now the signature has been verified, so a text that does not parse is reported as an
        // unknown format and not as a failed transfer.
        throw LauncherError("err_unknown_format");
    }
}

void read_files(const json::Object& entries, Manifest& manifest) {
    manifest.files.reserve(entries.size());
    manifest.sizes.reserve(entries.size());
    // Keeps views of the hashes inside `entries`, which outlives it.
    DiskNames names(entries.size());
    for (const auto& entry : entries) {
        const std::string_view path = entry.key();
        const json::Array* pair = entry.value().if_array();
        // An entry reads "/data/x.png": [hash, size]. The order of the tests matters: `pair` is
        // null for anything but an array, and front and back need the two elements.
        const bool valid = _safe_path(path) && pair != nullptr && pair->size() == 2 &&
                           is_sha256(pair->front()) && _is_count(pair->back());
        if (!valid || !names.claim(path, pair->front().get_string())) {
            throw LauncherError("err_invalid_file", {{"path", quoted_literal(path)}});
        }
        // `files` and `sizes` must grow together, as they are matched by position.
        manifest.files.push_back({std::string(path), json::to_text(pair->front())});
        manifest.sizes.push_back(pair->back().get_int64());
    }
}

// A valid signature does not show that the list describes a whole client, so the program,
// "/init.lua" and the two folders are required. The comparison minds the case, and the final "/"
// keeps "/database/x" from counting as part of "/data/".
bool is_complete(const Manifest& manifest, const std::string& client_exe) {
    const auto has_file_in = [&](std::string_view folder) {
        return std::ranges::any_of(
            manifest.files, [&](const ListedFile& file) { return file.path.starts_with(folder); });
    };
    const auto has_file = [&](const std::string& path) {
        return std::ranges::find(manifest.files, path, &ListedFile::path) != manifest.files.end();
    };
    return has_file('/' + client_exe) && has_file("/init.lua") && has_file_in("/data/") &&
           has_file_in("/modules/");
}

// `setup` is from the signed list and `url` from the unsigned answer. That is why the address must
// pass the rule here, while the hash and size to hold the download against are signed.
LauncherSetup read_launcher_setup(const json::Value& setup, const json::Value& url,
                                  AddressRule rule) {
    const json::Value& version = json::member(setup, "version");
    const json::Value& sha256 = json::member(setup, "sha256");
    const json::Value& size = json::member(setup, "size");
    if (!is_version(version) || !is_sha256(sha256) || !_is_count(size) || !url.is_string()) {
        throw LauncherError("err_invalid_launcher");
    }
    rule._check_url(url.get_string());
    return {json::to_text(version), json::to_text(url), json::to_text(sha256), size.get_int64()};
}

}  // namespace

json::Value request_answer(net::HttpClient& client, const std::string& updater_url,
                           AddressRule rule) {
    // Checked before anything is sent; redirects are checked later, in receive_json.
    rule._check_url(updater_url);
    json::Value answer = receive_json(client, updater_url, rule);
    if (!answer.is_object()) {
        // An answer that is not an object is itself shown as the server's message.
        throw server_error(answer);
    }
    if (const json::Value& error = json::member(answer, "error"); !json::is_false(error)) {
        throw server_error(error);
    }
    return answer;
}

std::vector<std::string> _trusted_keys(const std::vector<std::string>& public_keys) {
    std::vector<std::string> keys;
    for (const std::string& text : public_keys) {
        // A key that is not hex is skipped. If none is left, _verified_manifest refuses every
        // list, as none_of is true for an empty range.
        if (auto key = from_hex(text)) {
            keys.push_back(std::move(*key));
        }
    }
    return keys;
}

json::Value _verified_manifest(const json::Value& text, const json::Value& signature,
                               const std::vector<std::string>& trusted_keys) {
    if (!text.is_string() || !signature.is_string()) {
        throw VerificationError("err_no_signature");
    }
    const std::string_view message = text.get_string();
    const auto raw = from_base64(signature.get_string());
    const auto verifies = [&](const std::string& key) {
        // `raw` may be empty, so this must run only after the test of `!raw` below. One matching
        // key is enough.
        return ed25519::verify(key, message, *raw);
    };
    if (!unicode::is_ascii(message) || !raw || std::ranges::none_of(trusted_keys, verifies)) {
        throw VerificationError("err_signature_invalid");
    }

    // Parses the very bytes that the signature covers, and only once it has been verified.
    json::Value list = parse_list(message);
    // These checks let read_manifest take "version" and "files" without testing their types.
    if (json::as_text(json::member(list, "format")) != MANIFEST_FORMAT ||
        !_is_count(json::member(list, "version")) || !json::member(list, "files").is_object()) {
        throw LauncherError("err_unknown_format");
    }
    return list;
}

Manifest read_manifest(const json::Value& list, const json::Value& answer,
                       const std::string& client_exe, AddressRule rule) {
    Manifest manifest;
    manifest.version = json::member(list, "version").as_int64();

    const auto url = json::as_text(json::member(answer, "url"));
    if (!url) {
        throw LauncherError("err_invalid_answer");
    }
    rule._check_url(*url);
    manifest.url = *url;

    read_files(json::member(list, "files").as_object(), manifest);
    if (!is_complete(manifest, client_exe)) {
        throw LauncherError("err_incomplete_list");
    }
    // Null means that no installer is offered. Anything else must be valid, or the whole list is
    // refused with it.
    if (const json::Value& setup = json::member(list, "launcher_setup"); !setup.is_null()) {
        manifest.launcher_setup =
            read_launcher_setup(setup, json::member(answer, "launcher_setup_url"), rule);
    }
    if (const json::Value& notes = json::member(answer, "patchnotes"); !notes.is_null()) {
        // Bad notes cannot stop an update: read_patch_notes does not fail, and what it cannot use
        // is simply left out.
        manifest.patchnotes = read_patch_notes(notes);
    }
    return manifest;
}

}  // namespace zunvex
