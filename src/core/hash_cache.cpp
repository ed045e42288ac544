/*
 * Keeps file hashes between runs in a JSON object keyed by published path. Stored entries are not
 * believed until hash_of looks one up: its shape, size, time and hash length must all fit, and
 * otherwise the file counts as not cached.
 */
#include "core/hash_cache.h"

#include "base/unicode.h"
#include "core/client_folder.h"
#include "core/json_file.h"
#include "core/replace.h"

namespace zunvex {
namespace {

constexpr std::size_t HASH_LENGTH = 64;

bool is_number(const json::Value& value, std::int64_t number) {
    boost::system::error_code inexact;
    // Both tests are needed: 12.5 must not pass for 12, nor a failed conversion for whatever
    // number it returns.
    return value.to_number<std::int64_t>(inexact) == number && !inexact;
}

}  // namespace

HashCache::HashCache() : _entries(json::Object(json::make_arena())) {}

HashCache::HashCache(json::Value stored) : _entries(std::move(stored)) {
    if (!_entries.is_object()) {
        _entries.emplace_object();
    }
}

std::optional<std::string_view> HashCache::hash_of(std::string_view path,
                                                   const platform::FileStatus& status) const {
    const auto entry = json::items(json::member(_entries, path));
    if (entry.size() != 3 || !is_number(entry[0], status.size) ||
        !is_number(entry[1], status.modified_ns)) {
        return std::nullopt;
    }
    const auto hash = json::as_text(entry[2]);
    // The view points into _entries, so it must not be used after this cache is changed. The
    // comparison remembers hashes in a second cache while it holds one.
    return hash && unicode::length(*hash) == HASH_LENGTH ? hash : std::nullopt;
}

void HashCache::remember(std::string_view path, const platform::FileStatus& status,
                         std::string_view sha256) {
    // Creates the entry or replaces the old one whole, so it has exactly the three elements
    // hash_of asks for.
    json::Array& entry = _entries.get_object()[path].emplace_array();
    entry.reserve(3);
    entry.emplace_back(status.size);
    entry.emplace_back(status.modified_ns);
    entry.emplace_back(sha256);
}

Path _cache_path(const Path& install_dir) {
    return install_dir / platform::path_from_utf8(CACHE_FILE);
}

HashCache _load_cache(const Path& install_dir) {
    return HashCache(load_json_file(_cache_path(install_dir)));
}

void _save_cache(const Path& install_dir, const HashCache& cache) {
    save_file(_cache_path(install_dir), json::write(cache.entries(), json::Charset::Ascii));
}

}  // namespace zunvex
