#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

#include "core/launcher_core.h"
#include "window/sync_thread.h"

class QFrame;
class QGraphicsDropShadowEffect;
class QLabel;
class QLayout;
class QPropertyAnimation;
class QPushButton;
class QTextEdit;

namespace zunvex {

class PatchNotesOverlay;
class ProgressBar;
class TitleBar;

/// The main window. gaming_launcher.cpp holds its flows, gaming_launcher_view.cpp its widgets and
/// what they show. Everything here runs on the UI thread.
class GamingLauncher : public QMainWindow {
    Q_OBJECT

public:
    /// Schedules the first check for updates.
    explicit GamingLauncher(const LauncherConfig& config, Host host = Host::real());
    /// Waits for a worker that still runs.
    ~GamingLauncher() override;

    /// Starts an update, and with `launch` the game after it. Does nothing unless the window is
    /// idle.
    void start_sync(CheckMode repair = CheckMode::Normal, bool launch = false);
    /// From the start of an update until its end has been handled.
    bool is_syncing() const { return _phase == Phase::Updating; }
    /// Asks first.
    void repair_client();

    void open_language_menu();
    void open_config_dialog();

    /// Reports a failure that nothing caught, and leaves the window usable.
    void on_unexpected_error(const std::exception_ptr& failure, const std::string& where);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Phase { Idle, Updating, Restarting, Closing };

    void play();
    void on_sync_finished(bool ok, bool restarting);
    void report_failed_update(bool launch);
    void launch_client();
    void set_language(const std::string& code);

    void setup_ui();
    QFrame* make_card();
    QLayout* make_top_row();
    QLayout* make_action_row();
    QLayout* make_bottom_row();
    QFrame* make_status_bar();
    void apply_styles();
    void fix_height();
    void setup_animations();

    void retranslate();
    void update_status(const std::string& key, const i18n::Params& params = {});
    void update_progress(int value);
    void set_connection(bool online);
    void open_patch_notes();
    void update_patch_notes_button();
    /// In the player's language into the activity log, in English into the support log.
    void log_message(const std::string& key, const i18n::Params& params = {});

    const std::string server_name;
    LauncherCore launcher_core;
    std::unique_ptr<SyncThread> sync_thread;  // After the core, so that it ends before it.
    Phase _phase = Phase::Idle;
    bool launch_after_sync = false;

    // Kept as keys, so that a change of language can render them again.
    i18n::Message status = {"status_ready"};
    std::string connection = "connection_connecting";

    TitleBar* title_bar = nullptr;
    QPushButton* patch_btn = nullptr;
    QPushButton* play_btn = nullptr;
    QGraphicsDropShadowEffect* play_glow = nullptr;
    QLabel* status_label = nullptr;
    QTextEdit* log_text = nullptr;
    ProgressBar* progress_bar = nullptr;
    QLabel* version_label = nullptr;
    QLabel* connection_label = nullptr;
    PatchNotesOverlay* patch_notes = nullptr;
    QPropertyAnimation* fade_animation = nullptr;
};

}  // namespace zunvex
