#include "core/replace.h"

#include <chrono>

#include "core/client_folder.h"
#include "platform/failure.h"

namespace zunvex {
namespace {

Path name_aside(const Path& target) {
    const std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
    return platform::with_suffix(target,
                                 '.' + std::to_string(now.count()) + std::string(OLD_SUFFIX));
}

// Windows will not overwrite a running program or a loaded library, but it will rename one.
void replace_in_use(const Path& source, const Path& target, const Rename& rename) {
    const Path aside = name_aside(target);
    rename(target, aside);
    try {
        rename(source, target);
    } catch (const OsError&) {
        try {
            rename(aside, target);
        } catch (const OsError&) {
            // The next check finds the target missing and installs the kept download.
        }
        throw;
    }
}

}  // namespace

void _replace(const Path& source, const Path& target, const Rename& rename) {
    try {
        rename(source, target);
    } catch (const OsError& error) {
        if (!error.is_permission_failure()) {
            throw;
        }
        replace_in_use(source, target, rename);
    }
}

}  // namespace zunvex
