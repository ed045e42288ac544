#include "window/settings_dialog.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/files.h"
#include "window/gaming_launcher.h"
#include "window/look.h"
#include "window/message_boxes.h"
#include "window/tr.h"

namespace zunvex {
namespace {

QLabel* wrapping_label(const QString& text) {
    QLabel* label = plain_label(text);
    label->setWordWrap(true);
    return label;
}

QGroupBox* group_of(const QString& title, std::initializer_list<QWidget*> widgets) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    return group;
}

}  // namespace

SettingsDialog::SettingsDialog(GamingLauncher& launcher, Path install_dir)
    : QDialog(&launcher), _launcher(launcher), _install_dir(std::move(install_dir)) {
    setWindowTitle(zunvex::tr("settings_title"));
    setModal(true);
    setMinimumWidth(500);

    QLabel* version_label =
        plain_label(zunvex::tr("version", {{"version", std::string(LAUNCHER_VERSION)}}));
    auto* close_btn = new QPushButton(zunvex::tr("settings_close"));
    connect(close_btn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(make_dir_group());
    layout->addWidget(make_update_group());
    layout->addWidget(version_label);
    layout->addWidget(close_btn);

    setStyleSheet(launcher.styleSheet());
    adjustSize();
}

QGroupBox* SettingsDialog::make_dir_group() {
    QLabel* current_dir_label =
        wrapping_label(zunvex::tr("settings_current", {{"path", platform::to_utf8(_install_dir)}}));
    auto* open_btn = new QPushButton(zunvex::tr("settings_open_folder"));
    connect(open_btn, &QPushButton::clicked, this, &SettingsDialog::open_folder);
    return group_of(zunvex::tr("settings_install_dir"), {current_dir_label, open_btn});
}

QGroupBox* SettingsDialog::make_update_group() {
    QLabel* update_info = wrapping_label(zunvex::tr("settings_update_info"));
    auto* check_update_btn = new QPushButton(zunvex::tr("settings_check_updates"));
    auto* repair_btn = new QPushButton(zunvex::tr("settings_repair"));
    check_update_btn->setEnabled(!_launcher.is_syncing());
    repair_btn->setEnabled(!_launcher.is_syncing());
    connect(check_update_btn, &QPushButton::clicked, this, &SettingsDialog::check_now);
    connect(repair_btn, &QPushButton::clicked, this, &SettingsDialog::repair_now);
    return group_of(zunvex::tr("settings_update_group"),
                    {update_info, check_update_btn, repair_btn});
}

void SettingsDialog::open_folder() {
    try {
        platform::create_folders(_install_dir);
        QDesktopServices::openUrl(QUrl::fromLocalFile(path_to_qt(_install_dir)));
    } catch (const std::exception&) {
        tell(&_launcher, QMessageBox::Critical, zunvex::tr("settings_error"),
             zunvex::tr("settings_open_failed", {{"error", std::current_exception()}}));
    }
}

void SettingsDialog::check_now() {
    accept();
    _launcher.start_sync();
}

void SettingsDialog::repair_now() {
    accept();
    _launcher.repair_client();
}

}  // namespace zunvex
