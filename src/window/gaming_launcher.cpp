#include "window/gaming_launcher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

#include "window/language_menu.h"
#include "window/message_boxes.h"
#include "window/patch_notes_overlay.h"
#include "window/settings_dialog.h"
#include "window/support_log.h"
#include "window/title_bar.h"
#include "window/tr.h"

namespace zunvex {
namespace {

constexpr std::chrono::milliseconds FIRST_CHECK_DELAY{400};
constexpr std::chrono::milliseconds QUIT_DELAY{300};
constexpr std::chrono::milliseconds CLOSE_WAIT{5000};

QString paragraphs(const QStringList& texts) {
    return texts.join("\n\n");
}

}  // namespace

GamingLauncher::GamingLauncher(const LauncherConfig& config, Host host)
    : server_name(json::text_or(config, "server_name", "ZERoruva")), launcher_core(config, host) {
    setWindowTitle("Launcher " + to_qt(server_name));
    setFixedWidth(700);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    setAttribute(Qt::WA_TranslucentBackground);

    LauncherCore::remove_old_launchers(host.executable);
    const auto saved = launcher_core.saved_language();
    i18n::set_language(saved ? *saved : i18n::system_language());

    setup_ui();
    apply_styles();  // Before the notes' rows are measured.
    patch_notes->set_notes(launcher_core.cached_patch_notes());
    fix_height();
    setup_animations();
    QTimer::singleShot(FIRST_CHECK_DELAY, this, [this] { start_sync(); });
}

GamingLauncher::~GamingLauncher() {
    launcher_core.cancel();
}

void GamingLauncher::play() {
    start_sync(CheckMode::Normal, /*launch=*/true);
}

void GamingLauncher::repair_client() {
    if (ask(this, zunvex::tr("dlg_repair_title"), zunvex::tr("dlg_repair_text"))) {
        start_sync(CheckMode::Repair);
    }
}

void GamingLauncher::start_sync(CheckMode repair, bool launch) {
    if (_phase != Phase::Idle) {
        return;
    }
    launch_after_sync = launch;
    play_btn->setEnabled(false);
    update_progress(0);
    if (repair == CheckMode::Repair) {
        log_message("log_repairing");
    }

    sync_thread = std::make_unique<SyncThread>(launcher_core, repair, /*quiet=*/launch);
    const auto on = [this](auto signal, auto slot) {
        connect(sync_thread.get(), signal, this, slot, Qt::QueuedConnection);
    };
    on(&SyncThread::progress_updated, &GamingLauncher::update_progress);
    on(&SyncThread::status_updated, &GamingLauncher::update_status);
    on(&SyncThread::log_added, &GamingLauncher::log_message);
    on(&SyncThread::patch_notes_received,
       [this](const PatchNotes& notes) { patch_notes->set_notes(notes); });
    on(&SyncThread::sync_finished, &GamingLauncher::on_sync_finished);
    sync_thread->start();
    _phase = Phase::Updating;
}

void GamingLauncher::on_sync_finished(bool ok, bool restarting) {
    // The signal was queued and may arrive after the player has closed the launcher.
    if (_phase == Phase::Closing) {
        return;
    }
    if (restarting) {
        _phase = Phase::Restarting;
        update_status("status_restarting");
        QTimer::singleShot(QUIT_DELAY, this, [] { QApplication::quit(); });
        return;
    }
    _phase = Phase::Idle;
    update_progress(0);
    play_btn->setEnabled(true);
    set_connection(ok || launcher_core.manifest.has_value());

    const bool launch = std::exchange(launch_after_sync, false);
    if (!ok) {
        report_failed_update(launch);
        return;
    }
    update_status("status_ready_to_play");
    if (launch) {
        launch_client();
    }
}

void GamingLauncher::report_failed_update(bool launch) {
    const bool installed = launcher_core.is_installed();
    const std::optional<VerificationError> blocked = sync_thread->blocked;
    update_status(blocked     ? "status_blocked"
                  : installed ? "status_update_failed"
                              : "status_install_failed");

    const QString title = zunvex::tr(blocked ? "dlg_update_blocked" : "dlg_update_failed");
    const QString what_happened = blocked
                                      ? paragraphs({zunvex::tr("blocked_text"),
                                                    zunvex::tr(blocked->text_key, blocked->params)})
                                      : zunvex::tr("dlg_update_failed_text");
    if (launch && installed) {
        const QString question = paragraphs({what_happened, zunvex::tr("dlg_play_anyway")});
        if (ask(this, title, question, /*default_yes=*/false)) {
            launch_client();
        }
    } else if (blocked) {
        tell(this, QMessageBox::Warning, title,
             paragraphs({what_happened, zunvex::tr("blocked_retry")}));
    }
}

void GamingLauncher::launch_client() {
    try {
        log_message("log_starting_game");
        launcher_core.launch();
        update_status("status_game_started");
        log_message("log_client_started");
        showMinimized();
    } catch (const Failure&) {
        const i18n::Params params = {{"error", std::current_exception()}};
        update_status("status_launch_failed");
        log_message("log_launch_failed", params);
        tell(this, QMessageBox::Critical, zunvex::tr("dlg_launch_error"),
             zunvex::tr("dlg_launch_error_text", params));
    }
}

void GamingLauncher::closeEvent(QCloseEvent* event) {
    if (is_syncing()) {
        launcher_core.cancel();
        sync_thread->wait(QDeadlineTimer(CLOSE_WAIT));
    }
    _phase = Phase::Closing;
    event->accept();
}

void GamingLauncher::open_language_menu() {
    auto* menu = new LanguageMenu(this, i18n::language());
    connect(menu, &LanguageMenu::chosen, this, &GamingLauncher::set_language);
    menu->adjustSize();
    const QPushButton* pill = title_bar->lang_btn;
    menu->move(pill->mapToGlobal(QPoint(pill->width() - menu->width(), pill->height() + 6)));
    menu->show();
}

void GamingLauncher::set_language(const std::string& code) {
    if (code == i18n::language()) {
        return;
    }
    i18n::set_language(code);
    launcher_core.save_language(code);
    retranslate();
    log_message("log_language", {{"name", i18n::language_name(code)}});
}

void GamingLauncher::open_config_dialog() {
    SettingsDialog(*this, launcher_core.install_dir).exec();
}

void GamingLauncher::on_unexpected_error(const std::exception_ptr& failure,
                                         const std::string& where) {
    write_log_file(launcher_core.install_dir,
                   "Uncaught in a " + where + ":\n" + failure_report(failure));
    log_message("log_unexpected", {{"error", failure}});
    update_status("status_unexpected");
}

}  // namespace zunvex
