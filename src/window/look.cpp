#include "window/look.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QStyle>

#include <map>

#include "core/host.h"
#include "platform/files.h"
#include "window/tr.h"

namespace zunvex {
namespace {

std::map<std::string, QIcon, std::less<>> _flag_icons;

QIcon icon_from(const Path& file) {
    return platform::is_file(file) ? QIcon(path_to_qt(file)) : QIcon();
}

}  // namespace

Path resource_path(std::initializer_list<std::string_view> parts) {
    Path path = app_dir();
    for (const std::string_view part : parts) {
        path /= platform::path_from_utf8(part);
    }
    return path;
}

QIcon flag_icon(std::string_view code) {
    const auto [entry, is_new] = _flag_icons.try_emplace(std::string(code));
    if (is_new) {
        entry->second = icon_from(resource_path({"images", "flags", entry->first + ".png"}));
    }
    return entry->second;
}

QIcon logo_icon() {
    return icon_from(resource_path({"images", "logo.png"}));
}

QGraphicsDropShadowEffect* shadow(int radius, QColor color, QPoint offset) {
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(radius);
    effect->setColor(color);
    effect->setOffset(offset);
    return effect;
}

QLabel* plain_label(const QString& text, const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void restyle_as(QWidget& widget, const QString& name) {
    widget.setObjectName(name);
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
}

}  // namespace zunvex
