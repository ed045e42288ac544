#pragma once

#include "platform/failure.h"
#include "platform/path.h"

namespace zunvex::platform {

/// The OsError for the errno value `number`, with the Windows number of the same trouble.
OsError os_error(int number, const Path& path, Origin origin = Origin::here());

}  // namespace zunvex::platform
