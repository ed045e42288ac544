#include "window/message_boxes.h"

#include <QAbstractButton>

#include "window/tr.h"

namespace zunvex {

bool ask(QWidget* parent, const QString& title, const QString& message, bool default_yes) {
    QMessageBox box(QMessageBox::Question, title, {}, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.button(QMessageBox::Yes)->setText(tr("btn_yes"));
    box.button(QMessageBox::No)->setText(tr("btn_no"));
    box.setDefaultButton(default_yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& message) {
    QMessageBox box(icon, title, {}, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.button(QMessageBox::Ok)->setText(tr("btn_ok"));
    box.exec();
}

}  // namespace zunvex
