#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/hash_cache.h"
#include "core/manifest.h"

namespace zunvex {

/// The file's SHA-256 in lowercase hexadecimal. Throws OsError.
std::string sha256_file(const Path& path);

/// Whether `path` is a readable file with exactly this size and SHA-256.
bool file_matches(const Path& path, std::string_view sha256, std::int64_t size);

struct Comparison {
    std::vector<std::string> outdated;  ///< Published paths, in the list's order.
    HashCache cache;                    ///< Every file whose size matched and that could be read.
};

/// Finds the listed files that are missing or differ. A file is read only when its size matches
/// and `known` has no current hash for it. `checkpoint` is called with the number of files done
/// before the first file and every 250th after it.
Comparison compare_files(const Path& install_dir, const Manifest& manifest, const HashCache& known,
                         const std::function<void(std::size_t done)>& checkpoint);

}  // namespace zunvex
