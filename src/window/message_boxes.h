#pragma once

#include <QMessageBox>

/// Modal boxes whose buttons speak the current language. The message is always plain text.
namespace zunvex {

/// True only for Yes; closing the box in any other way is No.
bool ask(QWidget* parent, const QString& title, const QString& message, bool default_yes = true);

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& message);

}  // namespace zunvex
