#pragma once

#include <QPixmap>
#include <QWidget>

#include <utility>

#include "window/window_drag.h"

namespace zunvex {

/// The window's root: it paints the artwork, and drags the window from wherever no control is.
class DragContainer : public QWidget {
    Q_OBJECT

public:
    explicit DragContainer(QWidget& window);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static bool _is_interactive(const QWidget* widget);
    /// The artwork scaled to cover this widget at the screen's pixel density; null without one.
    const QPixmap& _background();

    WindowDrag _drag;
    QPixmap _bg_pix;
    QPixmap _bg_scaled;
    std::pair<QSize, qreal> _bg_key;  // The size and pixel ratio that _bg_scaled was made for.
};

}  // namespace zunvex
