#pragma once

#include "core/launcher_core.h"
#include "window/look.h"

namespace zunvex {

/// The settings as read: a JSON object with a text updater_url. Throws a Failure when the file is
/// missing, unreadable or anything else.
LauncherConfig load_config(const Path& file = resource_path({"config", "launcher.json"}));

}  // namespace zunvex
