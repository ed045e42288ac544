#pragma once

#include <functional>

#include "platform/files.h"

/// Giving a file new content in one step. Both ways outlast a brief hold by another program.
namespace zunvex {

using Rename = std::function<void(const Path& source, const Path& target)>;

/// Moves `source` into the place of `target`. A target that is in use goes aside first, as
/// "<name>.<n>.old". Throws OsError, with `target` put back if it had been moved.
void _replace(const Path& source, const Path& target, const Rename& rename = platform::rename);

/// Writes a draft beside `path` and renames it, so that a reader, or the start after a crash, finds
/// the old file or the new one whole. Creates the folder. Throws OsError, leaving the old file.
void save_file(const Path& path, std::string_view text);

}  // namespace zunvex
