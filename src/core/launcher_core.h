#pragma once

#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/threads.h"
#include "core/data_files.h"
#include "core/failures.h"
#include "core/file_download.h"
#include "core/host.h"
#include "core/manifest.h"
#include "core/patch_notes.h"
#include "core/progress.h"
#include "core/self_update.h"
#include "platform/folder_lock.h"

namespace zunvex {

/// The settings file's JSON object as read; each reader applies its own defaults.
using LauncherConfig = json::Value;

enum class CheckMode {
    Normal,
    Repair,  ///< Ignores the hash cache and reads every file.
};

struct CheckResult {
    std::vector<std::string> to_download;  ///< Published paths, in the list's order.
    std::vector<Path> leftovers;
};

struct SyncResult {
    std::int64_t downloaded = 0;
    std::int64_t removed = 0;

    bool operator==(const SyncResult&) const = default;
};

/// The update engine, and the window's one door to the network and the client folder.
///
/// An update is fetch_manifest, patch_notes, launcher_update and sync, in this order, on one
/// worker thread; only one runs at a time. cancel, is_installed and the functions on stored data
/// may be called from any thread meanwhile.
class LauncherCore {
public:
    /// Touches no file. Throws std::invalid_argument when `config` has no updater_url.
    explicit LauncherCore(const LauncherConfig& config, Host host = Host::real());

    /// Stops a running request, check or download (the launcher is closing). There is no way back.
    void cancel();

    /// Beside the launcher when "portable.flag" stands there, else in the user's local application
    /// data under `folder`.
    static Path get_install_dir(std::string_view folder, const Path& launcher_dir = app_dir());
    bool is_installed() const;

    /// The server's signed list, checked before anything in its answer is used. A LauncherError
    /// leaves `manifest` and the state file as they were.
    const Manifest& fetch_manifest();

    /// Brings the client folder in step with `manifest`: check, download, remove_leftovers.
    /// First waits for another launcher that is doing the same. During the download the callbacks
    /// run on other threads, one call at a time.
    SyncResult sync(CheckMode repair = CheckMode::Normal, StatusCallback status = {},
                    const ProgressCallback& progress = {});

    /// Compares the client folder with `manifest` and writes the hash cache anew.
    CheckResult check(CheckMode repair = CheckMode::Normal, const CheckCallback& progress = {});
    /// Installs the listed `paths`, but only once every one of them has arrived and matched.
    /// Returns their total size.
    std::int64_t download(const std::vector<std::string>& paths,
                          const DownloadCallback& progress = {});
    /// Returns how many files could be deleted.
    std::int64_t remove_leftovers(const std::vector<Path>& leftovers) const;

    static PatchNotes clean_patch_notes(const json::Value& notes);
    /// The notes that came with `manifest`, cleaned and stored; none when the server sent none.
    std::optional<PatchNotes> patch_notes() const;
    PatchNotes cached_patch_notes() const;

    std::set<std::string> seen_patch_notes() const { return _data.seen_patch_notes(); }
    void mark_patch_notes_seen(const std::vector<std::string>& note_ids) {
        _data.mark_patch_notes_seen(note_ids);
    }
    std::optional<std::string> saved_language() const { return _data.saved_language(); }
    void save_language(std::string_view lang) { _data.save_language(lang); }

    /// The installer to update the launcher with now, if any.
    std::optional<LauncherSetup> launcher_update() const;
    /// Downloads, verifies and starts the installer; the launcher should then quit. Whatever the
    /// outcome, the same installer is not offered again for a day.
    void apply_launcher_update(const LauncherSetup& info, const ProgressCallback& progress = {});
    static void remove_old_launchers(const Path& executable = packaged_exe());

    /// Starts the game in the current language. Throws LauncherError or OsError. UI thread only.
    void launch() const;

    const std::string updater_url;
    const std::string client_exe;
    const Path install_dir;
    const bool require_https;
    /// The last accepted list. Other threads may read it only while no update runs.
    std::optional<Manifest> manifest;

private:
    void _check_cancel() const;
    void wait_for(platform::FolderLock& turn, const Path& folder) const;
    net::HttpClient& _session();
    Downloader downloader();
    Path client_path() const;

    const Host _host;
    const net::HttpClient::Options _client_options;
    PerThread<net::HttpClient> _local;
    std::atomic<bool> _cancel = false;
    DataFiles _data;
};

}  // namespace zunvex
