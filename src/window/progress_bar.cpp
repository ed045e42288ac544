#include "window/progress_bar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace zunvex {

void ProgressBar::set_value_lazily(int value) {
    if (value != this->value()) {
        setUpdatesEnabled(false);
        setValue(value);
        setUpdatesEnabled(true);
    }
}

void ProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_ProgressBar, option);

    QRect fill = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    fill.setWidth(fill.width() * value() / maximum());
    const auto draw_percent = [&](const QRegion& region, QPalette::ColorRole role) {
        painter.setClipRegion(region);
        painter.setPen(palette().color(role));
        painter.drawText(rect(), Qt::AlignCenter, text());
    };
    draw_percent(fill, QPalette::HighlightedText);
    draw_percent(QRegion(rect()) - fill, QPalette::Text);
}

}  // namespace zunvex
