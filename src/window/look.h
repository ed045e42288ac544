#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QString>

#include <initializer_list>
#include <string_view>

#include "platform/path.h"

class QGraphicsDropShadowEffect;
class QLabel;
class QWidget;

/// What ships beside the executable, and the small pieces that the widgets are dressed with.
namespace zunvex {

/// The executable's folder followed by `parts`; it need not exist.
Path resource_path(std::initializer_list<std::string_view> parts);

/// Loaded once. Without its file the icon shows nothing.
QIcon flag_icon(std::string_view code);
/// A null icon without its file.
QIcon logo_icon();

/// The widget that is given the effect owns it.
QGraphicsDropShadowEffect* shadow(int radius = 32, QColor color = {0, 0, 0, 160},
                                  QPoint offset = {0, 12});

/// A label with the object name `name` that never reads `text` as markup.
QLabel* plain_label(const QString& text, const QString& name = {});

/// Gives `widget` another object name, and with it that name's rules of the style sheet.
void restyle_as(QWidget& widget, const QString& name);

}  // namespace zunvex
