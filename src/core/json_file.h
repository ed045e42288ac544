#pragma once

#include "base/json.h"
#include "platform/path.h"

/// The launcher's own JSON files.
namespace zunvex {

/// Null when the file is missing, unreadable or damaged.
json::Value load_json_file(const Path& path);
/// The same, but none when another program keeps a file that may well be sound from being read.
std::optional<json::Value> load_unless_in_use(const Path& path);

}  // namespace zunvex
