/*
 * Runs the update from the signed list to the started game. fetch_manifest sets the manifest that
 * check, download and sync depend on; sync then holds a folder lock while it compares, downloads
 * and cleans up. A single cancel flag is polled by the waiting, checking and downloading steps,
 * and network access goes through one client per thread. The launcher's own installer takes a
 * separate path with the same downloader.
 */
#include "core/launcher_core.h"

#include "core/client_start.h"
#include "core/downloads.h"
#include "core/file_check.h"
#include "core/leftovers.h"
#include "core/update_list.h"
#include "platform/files.h"
#include "platform/system.h"

namespace zunvex {
namespace {

constexpr std::chrono::milliseconds TURN_POLL_INTERVAL{100};

std::string required_text(const LauncherConfig& config, const std::string& key) {
    const auto text = json::as_text(json::member(config, key));
    if (!text) {
        throw std::invalid_argument("the settings have no " + key);
    }
    return std::string(*text);
}

}  // namespace

// Members are initialised in the order of their declaration: install_dir must read `host` before
// it is moved into _host, and the later members read _host. The cancel callback keeps `this`, so
// the object has to stay where it was built.
LauncherCore::LauncherCore(const LauncherConfig& config, Host host)
    : updater_url(required_text(config, "updater_url")),
      client_exe(json::text_or(config, "client_exe", "ZunvexC.exe")),
      install_dir(get_install_dir(json::text_or(config, "install_folder", "ZERoruva"),
                                  host.executable.parent_path())),
      require_https(json::member(config, "require_https") == json::Value(true)),
      _host(std::move(host)),
      _client_options{"ZERoruva-Launcher/" + std::string(LAUNCHER_VERSION),
                      std::make_shared<net::TrustedRoots>(_host.root_certificates), _host.timeout,
                      [this] { _check_cancel(); }},
      _data(install_dir.parent_path()) {}

Path LauncherCore::get_install_dir(std::string_view folder, const Path& launcher_dir) {
    if (platform::try_status_of(launcher_dir / "portable.flag")) {
        return launcher_dir / "client";
    }
    // Without LOCALAPPDATA the home folder serves as the base. With the default folder name, the
    // client goes to ZERoruva/client below it, and the launcher's data files to ZERoruva.
    const auto app_data = platform::environment_variable("LOCALAPPDATA");
    const Path base = app_data ? platform::path_from_utf8(*app_data) : platform::home_folder();
    return base / platform::path_from_utf8(folder) / "client";
}

// The update

const Manifest& LauncherCore::fetch_manifest() {
    const AddressRule rule{require_https};
    const json::Value answer = request_answer(_session(), updater_url, rule);
    // The signature is checked before the list is read, so an unverified list never reaches
    // read_manifest.
    const json::Value list =
        _verified_manifest(json::member(answer, "manifest"), json::member(answer, "signature"),
                           _trusted_keys(_host.public_keys));
    Manifest accepted = read_manifest(list, answer, client_exe, rule);
    // Comes after reading, so that a malformed list cannot get its version accepted, and before
    // the assignment, so that a refused version leaves the previous manifest in place.
    _data._accept_version(accepted.version);
    return manifest.emplace(std::move(accepted));
}

SyncResult LauncherCore::sync(CheckMode repair, StatusCallback status,
                              const ProgressCallback& progress) {
    if (!status) {
        status = [](const std::string&, const i18n::Params&) {};
    }
    status(repair == CheckMode::Repair ? "status_repair_checking" : "status_checking_files", {});
    // The lock is taken on the parent folder, which has to exist first; the client folder itself
    // may not be there yet.
    platform::create_folders(install_dir.parent_path());
    // Lives until sync returns, so the turn covers the check, the download and the removal of
    // leftovers.
    platform::FolderLock turn;
    wait_for(turn, install_dir.parent_path());
    const CheckResult found = check(repair, [&](std::int64_t done, std::int64_t total) {
        report_percent(progress, done, total);
    });

    const std::int64_t count = std::ssize(found.to_download);
    if (count > 0) {
        status("status_downloading", {{"count", count}});
        download(found.to_download, throttled_report(status, progress, _host.monotonic_clock));
    }
    return {count, remove_leftovers(found.leftovers)};
}

CheckResult LauncherCore::check(CheckMode repair, const CheckCallback& progress) {
    // Throws std::bad_optional_access when no manifest has been fetched.
    const Manifest& list = manifest.value();
    const auto checkpoint = [&](std::size_t done) {
        _check_cancel();
        if (progress) {
            progress(static_cast<std::int64_t>(done), std::ssize(list.files));
        }
    };
    // An empty cache is all that repair needs: no hash is known, so each file of the right size is
    // read.
    Comparison comparison = compare_files(
        install_dir, list, repair == CheckMode::Repair ? HashCache() : _load_cache(install_dir),
        checkpoint);
    // Describes the files as they were before any download. A file replaced later no longer fits
    // its entry and is judged anew at the next check.
    _save_cache(install_dir, comparison.cache);
    return {std::move(comparison.outdated), _leftovers(install_dir, list.files)};
}

std::int64_t LauncherCore::download(const std::vector<std::string>& paths,
                                    const DownloadCallback& progress) {
    const DownloadBatch batch(install_dir, manifest.value(), paths);
    // An exception from here skips install, so a batch that is incomplete does not touch the
    // installed files.
    batch.fetch_all(downloader(), progress);
    batch.install();
    return batch.total_bytes();
}

std::int64_t LauncherCore::remove_leftovers(const std::vector<Path>& leftovers) const {
    return delete_leftovers(install_dir, leftovers);
}

// A second launcher, started by a double click too many, could otherwise write unverified bytes
// into a download between this one's check of it and its use.
void LauncherCore::wait_for(platform::FolderLock& turn, const Path& folder) const {
    while (!turn.try_lock(folder)) {
        // Checked in each round, so closing the launcher ends the wait after about one poll
        // interval, even if the other launcher keeps the lock.
        _check_cancel();
        _host.sleep(TURN_POLL_INTERVAL);
    }
}

void LauncherCore::cancel() {
    // Only sets a flag, which makes the call cheap from any thread. Work stops at its next
    // _check_cancel, and as nothing clears the flag, later work stops there too.
    _cancel = true;
}

void LauncherCore::_check_cancel() const {
    if (_cancel) {
        throw Cancelled();
    }
}

net::HttpClient& LauncherCore::_session() {
    return _local.get(_client_options);
}

Downloader LauncherCore::downloader() {
    // Both callbacks keep `this`, so a Downloader must not outlive the core. The session is looked
    // up at each call, which gives every download thread its own client.
    return {[this]() -> net::HttpClient& { return _session(); }, [this] { _check_cancel(); },
            AddressRule{require_https}};
}

// The patch notes

PatchNotes LauncherCore::clean_patch_notes(const json::Value& notes) {
    return read_patch_notes(notes);
}

std::optional<PatchNotes> LauncherCore::patch_notes() const {
    if (!manifest || !manifest->patchnotes) {
        return std::nullopt;
    }
    // Stored on each call, so that cached_patch_notes has something to show before a manifest is
    // fetched.
    _data._write_json(PATCH_NOTES_FILE, write_patch_notes(*manifest->patchnotes));
    return manifest->patchnotes;
}

PatchNotes LauncherCore::cached_patch_notes() const {
    // The stored notes are cleaned again, since the file may have changed on disk.
    return clean_patch_notes(_data._read_json(PATCH_NOTES_FILE));
}

// The launcher's own update

std::optional<LauncherSetup> LauncherCore::launcher_update() const {
    if (manifest && manifest->launcher_setup &&
        is_update_due(*manifest->launcher_setup, _data.launcher_update_tried(),
                      _host.wall_clock())) {
        return manifest->launcher_setup;
    }
    return std::nullopt;
}

void LauncherCore::apply_launcher_update(const LauncherSetup& info,
                                         const ProgressCallback& progress) {
    // Recorded first: an installer that fails must not hold up every start of the day.
    const auto now = std::chrono::floor<std::chrono::seconds>(_host.wall_clock());
    _data.record_launcher_update(info.sha256, now.time_since_epoch().count());

    const Path setup = _host.executable.parent_path() / platform::path_from_utf8(UPDATE_SETUP);
    // Held until the installer has been started, so that another launcher cannot rewrite the setup
    // file between its check and its use.
    platform::FolderLock turn;
    wait_for(turn, setup.parent_path());
    std::int64_t done = 0;
    downloader()._download(info.url, setup, info.sha256, info.size, [&](std::int64_t count) {
        // The count is negative when a failed try takes its bytes back, so the percentage can
        // fall.
        done += count;
        report_percent(progress, done, info.size);
    });
    start_installer(_host, setup, [this] { _check_cancel(); });
}

void LauncherCore::remove_old_launchers(const Path& executable) {
    remove_update_remains(executable);
}

// The game

Path LauncherCore::client_path() const {
    return install_dir / platform::path_from_utf8(client_exe);
}

bool LauncherCore::is_installed() const {
    return platform::is_file(client_path());
}

void LauncherCore::launch() const {
    // Turns a missing executable into a message the player can read, before any attempt to start
    // it.
    if (!is_installed()) {
        throw LauncherError("err_not_installed");
    }
    start_client(_host, client_path(), install_dir, i18n::language());
}

}  // namespace zunvex
