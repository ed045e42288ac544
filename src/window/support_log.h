#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/path.h"

namespace zunvex {

/// Adds a time-stamped entry to "launcher.log" beside the client folder, starting the file afresh
/// once it is larger than 1 MiB. An entry that cannot be written is silently lost.
void write_log_file(const Path& install_dir, std::string_view message);

/// For support: the failure's kind, message and origin, then those of the failures that led to it.
std::string failure_report(const std::exception_ptr& failure);

}  // namespace zunvex
