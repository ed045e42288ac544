/*
 * Decides which addresses the launcher may contact and which published paths it may write.
 * AddressRule refuses by throwing; _safe_path and DiskNames answer with a bool and leave the error
 * to the caller. _safe_path looks at one path alone, while DiskNames remembers the paths claimed
 * so far and finds those that would collide on disk. A path should pass _safe_path before it is
 * claimed, since DiskNames expects the leading "/".
 */
#include "core/rules.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/unicode.h"
#include "core/client_folder.h"
#include "core/failures.h"
#include "net/url.h"

namespace zunvex {
namespace {

constexpr std::array<std::string_view, 3> LOCAL_HOSTS = {"localhost", "127.0.0.1", "::1"};
constexpr std::string_view BAD_NAME_CHARS = R"(<>:*?"|\)";

bool is_safe_name(std::string_view name) {
    // Windows drops a final blank or dot. Refusing the dot also refuses "." and "..".
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.back() == '.') {
        return false;
    }
    return std::ranges::none_of(name, [](char c) {
        // Without the cast, the bytes of non-ASCII characters would be negative where char is
        // signed, and would pass for control characters.
        return static_cast<unsigned char>(c) < ' ' ||
               std::ranges::find(BAD_NAME_CHARS, c) != BAD_NAME_CHARS.end();
    });
}

bool is_cache_or_its_draft(std::string_view name) {
    // Drops the leading "/", so only names at the top of the client folder can match.
    name.remove_prefix(1);
    return name.starts_with(CACHE_FILE) &&
           (name == CACHE_FILE || name.substr(CACHE_FILE.size()) == TMP_SUFFIX);
}

}  // namespace

void AddressRule::_check_url(std::string_view url) const {
    const auto parts = net::split_url(url);
    if (!parts || !parts->is_web()) {
        throw LauncherError("err_invalid_answer");
    }
    if (parts->scheme == "http" && require_https &&
        std::ranges::find(LOCAL_HOSTS, parts->host) == LOCAL_HOSTS.end()) {
        throw LauncherError("err_https_required");
    }
}

void AddressRule::_check_redirects(const net::Response& response) const {
    for (const std::string& hop : response.hops) {
        _check_url(hop);
    }
}

bool _safe_path(std::string_view path) {
    if (!path.starts_with('/')) {
        return false;
    }
    const std::vector<std::string_view> names = split(path.substr(1), '/');
    // Empty names fail in is_safe_name, so "/data//x" is refused. The cache's name is refused as a
    // file name in any folder and any case.
    return std::ranges::all_of(names, is_safe_name) && unicode::lower(names.back()) != CACHE_FILE;
}

DiskNames::DiskNames(std::size_t expected_paths) {
    _files.reserve(expected_paths);
}

// After a refusal, folders of the refused path may stay claimed, so the object should not be used
// further; read_files gives up the whole list then.
bool DiskNames::claim(std::string_view path, std::string_view sha256) {
    std::string name = unicode::lower(path);
    if (const auto twin = _files.find(name); twin != _files.end()) {
        return twin->second == sha256;
    }
    const std::string download = name + std::string(PART_SUFFIX);
    // A file needs its own name and the one with PART_SUFFIX. Both orders are covered:
    // is_file_or_download finds an earlier file whose download would have this name, and the
    // lookups of `download` find an earlier path that took this file's download name.
    if (is_file_or_download(name) || _folders.contains(name) || _files.contains(download) ||
        _folders.contains(download) || !claim_folders_of(name)) {
        return false;
    }
    // The map's key is a view into _names. A deque does not move its elements when it grows at the
    // end; a vector would, and would leave the views of short names dangling.
    _files.emplace(_names.emplace_back(std::move(name)), sha256);
    return true;
}

bool DiskNames::claim_folders_of(std::string_view name) {
    // Upwards until a folder that is known already, as then all above it are.
    while (!(name = name.substr(0, name.rfind('/'))).empty() && _folders.emplace(name).second) {
        if (is_file_or_download(name)) {
            return false;
        }
    }
    return true;
}

bool DiskNames::is_file_or_download(std::string_view name) const {
    return is_cache_or_its_draft(name) || _files.contains(name) ||
           (name.ends_with(PART_SUFFIX) &&
            _files.contains(name.substr(0, name.size() - PART_SUFFIX.size())));
}

}  // namespace zunvex
