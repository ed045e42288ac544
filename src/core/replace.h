#pragma once

#include <functional>

#include "platform/files.h"

namespace zunvex {

using Rename = std::function<void(const Path& source, const Path& target)>;

/// Moves `source` into the place of `target`. A target that is in use goes aside first, as
/// "<name>.<n>.old". Throws OsError, with `target` put back if it had been moved.
void _replace(const Path& source, const Path& target, const Rename& rename = platform::rename);

}  // namespace zunvex
