#pragma once

#include <chrono>
#include <vector>

#include "core/data_files.h"
#include "core/host.h"
#include "core/manifest.h"

namespace zunvex {

inline constexpr std::string_view LAUNCHER_VERSION = "1.5.5";

/// The installer's file, beside the launcher.
inline constexpr std::string_view UPDATE_SETUP = "launcher-update.exe";
/// How long the same installer is not offered again after it was tried.
inline constexpr std::chrono::seconds LAUNCHER_UPDATE_RETRY{86400};

/// A version's numbers; keys compare as their versions do.
std::vector<int> _version_key(std::string_view version);

/// Whether `setup` is strictly newer than this launcher and was not just tried.
bool is_update_due(const LauncherSetup& setup, const std::optional<DataFiles::UpdateAttempt>& tried,
                   std::chrono::system_clock::time_point now);

/// Starts the verified installer silently over its own folder. Throws LauncherError.
void start_installer(const Host& host, const Path& setup,
                     const std::function<void()>& check_cancel);

/// Removes what earlier updates left beside `executable`, as far as it can.
/// Throws OsError when the folder cannot be listed.
void remove_update_remains(const Path& executable);

}  // namespace zunvex
