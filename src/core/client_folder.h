#pragma once

#include <string_view>

#include "platform/path.h"

/// The names that the launcher itself uses inside the client folder.
namespace zunvex {

inline constexpr std::string_view CACHE_FILE = "launcher_files.json";

/// Appended to a file's name while it is downloaded and until it is moved into place.
inline constexpr std::string_view PART_SUFFIX = ".part";
/// Ends the name of a file that was in use and was moved aside.
inline constexpr std::string_view OLD_SUFFIX = ".old";
/// Appended to the name of one of the launcher's own JSON files while it is written.
inline constexpr std::string_view TMP_SUFFIX = ".tmp";

/// The file of a published path, which must have passed _safe_path.
inline Path _local_path(const Path& install_dir, std::string_view path) {
    return install_dir / platform::path_from_utf8(path.substr(1));
}

}  // namespace zunvex
