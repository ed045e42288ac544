#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"
#include "platform/files.h"

namespace zunvex {

/// From published path to [size, modification time in nanoseconds, SHA-256]: what spares an
/// unchanged client from being read at every start.
class HashCache {
public:
    HashCache();
    /// Anything but a JSON object gives an empty cache. Entries are checked only when used.
    explicit HashCache(json::Value stored);

    /// The remembered hash, when the file still has the size and time it had then.
    std::optional<std::string_view> hash_of(std::string_view path,
                                            const platform::FileStatus& status) const;
    void remember(std::string_view path, const platform::FileStatus& status,
                  std::string_view sha256);

    void reserve(std::size_t files) { _entries.get_object().reserve(files); }
    const json::Value& entries() const { return _entries; }

private:
    json::Value _entries;  // Always an object.
};

Path _cache_path(const Path& install_dir);
/// Empty when the file is missing or damaged.
HashCache _load_cache(const Path& install_dir);
/// Throws OsError, leaving the old file.
void _save_cache(const Path& install_dir, const HashCache& cache);

}  // namespace zunvex
