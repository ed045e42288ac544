#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zunvex {

using Path = std::filesystem::path;

namespace platform {

// The only way between text and paths. Path's own narrow conversions go through the Windows code
// page, which cannot hold every user's name.

/// A "/" in `text` becomes the system's separator.
Path path_from_utf8(std::string_view text);
std::string to_utf8(const Path& path);

/// `path` with `suffix` appended to its last name.
inline Path with_suffix(Path path, std::string_view suffix) {
    path += path_from_utf8(suffix);
    return path;
}

}  // namespace platform
}  // namespace zunvex
