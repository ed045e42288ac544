#pragma once

#include <QThread>

#include <optional>
#include <string>

#include "core/launcher_core.h"

namespace zunvex {

/// Runs one update off the UI thread: the list, the patch notes, the launcher itself, the client.
/// It reaches the window only through its signals, and no failure leaves it.
class SyncThread : public QThread {
    Q_OBJECT

public:
    /// A `quiet` update that changed nothing writes no line. `core` must outlive the worker.
    explicit SyncThread(LauncherCore& core, CheckMode repair = CheckMode::Normal,
                        bool quiet = false);
    /// Waits for the run to end.
    ~SyncThread() override;

    /// Why the security check blocked the update. To be read only after sync_finished.
    std::optional<VerificationError> blocked;

Q_SIGNALS:
    void progress_updated(int percent);
    void status_updated(const std::string& key, const zunvex::i18n::Params& params);
    void log_added(const std::string& key, const zunvex::i18n::Params& params);
    void patch_notes_received(const zunvex::PatchNotes& notes);
    /// The last emission of every run. `restarting`: the launcher's installer has been started.
    void sync_finished(bool ok, bool restarting);

protected:
    void run() override;

private:
    enum class Outcome { Failed, Updated, Restarting };

    Outcome update();
    Outcome update_or_report();
    bool update_launcher(const LauncherSetup& setup);
    void update_client();

    void status(const std::string& key, const i18n::Params& params = {});
    void log(const std::string& key, const i18n::Params& params = {});
    ProgressCallback progress();

    LauncherCore& core;
    const CheckMode repair;
    const bool quiet;
};

}  // namespace zunvex
