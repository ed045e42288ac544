#include "core/self_update.h"

#include <charconv>

#include "base/text.h"
#include "core/client_start.h"
#include "core/failures.h"
#include "platform/files.h"

namespace zunvex {

std::vector<int> _version_key(std::string_view version) {
    std::vector<int> key;
    for (const std::string_view number : split(version, '.')) {
        std::from_chars(number.data(), number.data() + number.size(), key.emplace_back());
    }
    return key;
}

bool is_update_due(const LauncherSetup& setup, const std::optional<DataFiles::UpdateAttempt>& tried,
                   std::chrono::system_clock::time_point now) {
    if (_version_key(setup.version) <= _version_key(LAUNCHER_VERSION)) {
        return false;
    }
    if (!tried || tried->sha256 != setup.sha256) {
        return true;
    }
    // An attempt in the future means that the clock was set back; it must not block updates.
    const auto since = now.time_since_epoch() - std::chrono::duration<double>(tried->at);
    return since.count() < 0 || since >= LAUNCHER_UPDATE_RETRY;
}

void start_installer(const Host& host, const Path& setup,
                     const std::function<void()>& check_cancel) {
    // The installer takes all that follows "/D=" as the folder: it comes last and is never quoted.
    const Path folder = setup.parent_path();
    const platform::Command command{
        .program = setup,
        .arguments = {"/S", "/UPDATE", "/D=" + platform::to_utf8(folder)},
        .folder = folder,
        .quoting = platform::Command::Quoting::Verbatim};
    try {
        const _own_dll_search guard;
        platform::outlast_hold([&] {
            check_cancel();  // The installer would reopen a launcher that the player has closed.
            host.start_process(command);
        });
    } catch (const OsError& error) {
        throw LauncherError("err_installer_start", {{"error", error.kind()}},
                            std::current_exception());
    }
}

void remove_update_remains(const Path& executable) {
    const Path folder = executable.parent_path();
    const std::string prefix = platform::to_utf8(executable.filename()) + '.';
    for (const platform::FolderEntry& entry : platform::list_folder(folder)) {
        // Launchers up to version 1.3 replaced themselves and left such files behind.
        const std::string name = platform::to_utf8(entry.name);
        const bool old_launcher =
            name.starts_with(prefix) &&
            (name.ends_with(".old") || name.ends_with(".new") || name.ends_with(".part"));
        if (name == UPDATE_SETUP || old_launcher) {
            platform::try_remove_file(folder / entry.name);
        }
    }
}

}  // namespace zunvex
