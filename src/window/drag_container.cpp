#include "window/drag_container.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include "window/look.h"
#include "window/tr.h"

namespace zunvex {
namespace {

constexpr qreal CORNER_RADIUS = 16;

template <typename... Types>
bool is_any_of(const QWidget* widget) {
    return ((qobject_cast<const Types*>(widget) != nullptr) || ...);
}

}  // namespace

DragContainer::DragContainer(QWidget& window)
    : QWidget(&window),
      _drag(window),
      _bg_pix(path_to_qt(resource_path({"images", "background.jpg"}))) {}

// Controls take their own presses, except when they are disabled or, like the progress bar, have
// no use for them. Check boxes and radio buttons are QAbstractButtons.
bool DragContainer::_is_interactive(const QWidget* widget) {
    return is_any_of<QAbstractButton, QComboBox, QLineEdit, QTextEdit, QAbstractItemView, QSlider,
                     QScrollBar, QSpinBox, QDoubleSpinBox, QProgressBar>(widget);
}

void DragContainer::mousePressEvent(QMouseEvent* event) {
    if (_is_interactive(childAt(event->position().toPoint())) || !_drag.begin(*event)) {
        QWidget::mousePressEvent(event);
    }
}

void DragContainer::mouseMoveEvent(QMouseEvent* event) {
    if (!_drag.follow(*event)) {
        QWidget::mouseMoveEvent(event);
    }
}

void DragContainer::mouseReleaseEvent(QMouseEvent* event) {
    _drag.end();
    QWidget::mouseReleaseEvent(event);
}

const QPixmap& DragContainer::_background() {
    const qreal ratio = devicePixelRatioF();
    if (const std::pair key(size(), ratio); !_bg_pix.isNull() && key != _bg_key) {
        _bg_key = key;
        _bg_scaled = _bg_pix.scaled(size() * ratio, Qt::KeepAspectRatioByExpanding,
                                    Qt::SmoothTransformation);
        _bg_scaled.setDevicePixelRatio(ratio);
    }
    return _bg_scaled;
}

void DragContainer::paintEvent(QPaintEvent* event) {
    if (const QPixmap& artwork = _background(); !artwork.isNull()) {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath outline;
        outline.addRoundedRect(rect().adjusted(0, 0, -1, -1), CORNER_RADIUS, CORNER_RADIUS);
        painter.setClipPath(outline);
        const QSizeF margin = (QSizeF(size()) - artwork.deviceIndependentSize()) / 2;
        painter.drawPixmap(QPointF(margin.width(), margin.height()), artwork);
    }
    QWidget::paintEvent(event);
}

}  // namespace zunvex
