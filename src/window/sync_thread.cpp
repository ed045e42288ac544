#include "window/sync_thread.h"

namespace zunvex {

SyncThread::SyncThread(LauncherCore& core, CheckMode repair, bool quiet)
    : core(core), repair(repair), quiet(quiet) {}

SyncThread::~SyncThread() {
    wait();
}

void SyncThread::run() {
    const Outcome outcome = update_or_report();
    Q_EMIT sync_finished(outcome != Outcome::Failed, outcome == Outcome::Restarting);
}

SyncThread::Outcome SyncThread::update_or_report() {
    try {
        const ThreadScope scope;
        return update();
    } catch (const Cancelled&) {
        // The launcher is closing; there is nobody to tell.
    } catch (const VerificationError& error) {
        blocked = error;
        log("log_blocked", {{"error", std::current_exception()}});
    } catch (const LauncherError&) {
        log("log_error", {{"error", std::current_exception()}});
    } catch (...) {
        log("log_unexpected", {{"error", std::current_exception()}});
    }
    return Outcome::Failed;
}

SyncThread::Outcome SyncThread::update() {
    status("status_checking");
    core.fetch_manifest();
    if (const auto notes = core.patch_notes()) {
        Q_EMIT patch_notes_received(*notes);
    }
    if (const auto setup = core.launcher_update(); setup && update_launcher(*setup)) {
        return Outcome::Restarting;
    }
    update_client();
    return Outcome::Updated;
}

// True once the installer runs. Its failure must not keep the player from the game.
bool SyncThread::update_launcher(const LauncherSetup& setup) {
    status("status_updating_launcher");
    log("log_launcher_available", {{"version", setup.version}});
    try {
        core.apply_launcher_update(setup, progress());
        return true;
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        if (const std::exception_ptr error = std::current_exception(); antivirus_blocked(error)) {
            log("log_launcher_update_blocked");
        } else {
            log("log_launcher_update_failed", {{"error", error}});
        }
    }
    Q_EMIT progress_updated(0);
    status("status_checking");
    return false;
}

void SyncThread::update_client() {
    const auto [downloaded, removed] =
        core.sync(repair, std::bind_front(&SyncThread::status, this), progress());
    if (downloaded != 0) {
        log("log_files_updated", {{"count", downloaded}});
    }
    if (removed != 0) {
        log("log_files_removed", {{"count", removed}});
    }
    if (downloaded == 0 && removed == 0 && !quiet) {
        log(repair == CheckMode::Repair ? "log_client_updated_repair" : "log_client_updated");
    }
}

void SyncThread::status(const std::string& key, const i18n::Params& params) {
    Q_EMIT status_updated(key, params);
}

void SyncThread::log(const std::string& key, const i18n::Params& params) {
    Q_EMIT log_added(key, params);
}

ProgressCallback SyncThread::progress() {
    return [this](int percent) { Q_EMIT progress_updated(percent); };
}

}  // namespace zunvex
