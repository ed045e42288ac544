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
            platform::outlast_hold([&] { rename(aside, target); });
        } catch (const OsError&) {
            // The next check finds the target missing and installs the kept download.
        }
        throw;
    }
}

}  // namespace

void _replace(const Path& source, const Path& target, const Rename& rename) {
    // A running program goes aside at once. A file that is held cannot be moved at all.
    platform::outlast_hold([&] {
        try {
            rename(source, target);
        } catch (const OsError& error) {
            if (error.winerror() != winerror::ACCESS_DENIED) {
                throw;
            }
            replace_in_use(source, target, rename);
        }
    });
}

void save_file(const Path& path, std::string_view text) {
    const Path draft = platform::with_suffix(path, TMP_SUFFIX);
    platform::create_folders(path.parent_path());
    platform::write_file(draft, text);
    platform::outlast_hold([&] { platform::rename(draft, path); }, &OsError::is_permission_failure);
}

}  // namespace zunvex
