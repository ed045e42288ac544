#pragma once

#include <QFrame>

#include "window/window_drag.h"

class QLabel;
class QPushButton;

namespace zunvex {

class GamingLauncher;

/// The frameless window's own title bar. Wherever it has no button it drags the window.
class TitleBar : public QFrame {
    Q_OBJECT

public:
    TitleBar(GamingLauncher& window, const QString& title);

    void retranslate();

    QLabel* const icon_label;
    QLabel* const title_label;
    QPushButton* const lang_btn;
    QPushButton* const settings_btn;
    QPushButton* const min_btn;
    QPushButton* const close_btn;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WindowDrag _drag;
};

}  // namespace zunvex
