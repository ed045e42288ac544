#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <optional>

namespace zunvex {

/// Moves a frameless window with the left mouse button. Both operations accept the event and
/// return true when they acted on it.
class WindowDrag {
public:
    explicit WindowDrag(QWidget& window) : _window(window) {}

    bool begin(QMouseEvent& press) {
        if (press.button() != Qt::LeftButton) {
            return false;
        }
        _drag_offset = press.globalPosition().toPoint() - _window.frameGeometry().topLeft();
        press.accept();
        return true;
    }

    bool follow(QMouseEvent& move) {
        if (!_dragging() || !move.buttons().testFlag(Qt::LeftButton)) {
            return false;
        }
        _window.move(move.globalPosition().toPoint() - *_drag_offset);
        move.accept();
        return true;
    }

    void end() { _drag_offset.reset(); }

private:
    bool _dragging() const { return _drag_offset.has_value(); }

    QWidget& _window;
    std::optional<QPoint> _drag_offset;  // From the window's corner to the cursor.
};

}  // namespace zunvex
