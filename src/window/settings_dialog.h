#pragma once

#include <QDialog>

#include "platform/path.h"

class QGroupBox;

namespace zunvex {

class GamingLauncher;

/// Shows where the client is installed and offers a check and a repair. It stores nothing, and is
/// built anew, in the current language, for every opening.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(GamingLauncher& launcher, Path install_dir);

private:
    QGroupBox* make_dir_group();
    QGroupBox* make_update_group();

    void open_folder();
    void check_now();
    void repair_now();

    GamingLauncher& _launcher;
    Path _install_dir;
};

}  // namespace zunvex
