#pragma once

#include "base/json.h"
#include "platform/path.h"

/// The launcher's own JSON files.
namespace zunvex {

/// Null when the file is missing, unreadable or damaged.
json::Value load_json_file(const Path& path);

/// Writes a draft beside `path` and renames it, so that a reader, or the start after a crash, finds
/// the old file or the new one whole. Creates the folder. Throws OsError, leaving the old file.
void save_json_file(const Path& path, std::string_view text);

}  // namespace zunvex
