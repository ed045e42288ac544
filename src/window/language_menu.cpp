#include "window/language_menu.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "window/look.h"
#include "window/style_sheets.h"
#include "window/tr.h"

namespace zunvex {
namespace {

QPushButton* make_row(const i18n::Language& language, std::string_view current) {
    const bool selected = language.code == current;
    auto* row = new QPushButton;
    row->setObjectName("lang_row");
    row->setProperty("selected", selected);
    row->setCursor(Qt::PointingHandCursor);
    row->setFixedHeight(46);

    auto* flag = new QLabel;
    flag->setFixedSize(32, 24);
    flag->setPixmap(flag_icon(language.code).pixmap(32, 24));

    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(plain_label(to_qt(language.name), "lang_name"));
    names->addWidget(plain_label(to_qt(language.code).toUpper(), "lang_code"));

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(9, 4, 12, 4);
    layout->setSpacing(10);
    layout->addWidget(flag);
    layout->addLayout(names, 1);
    layout->addWidget(plain_label(selected ? "✓" : "", "lang_check"));

    for (QLabel* label : row->findChildren<QLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return row;
}

}  // namespace

LanguageMenu::LanguageMenu(QWidget* parent, std::string_view current)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(LANGUAGE_MENU_STYLE);

    auto* panel = new QFrame;
    panel->setObjectName("lang_menu");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(3);
    rows->addWidget(plain_label(zunvex::tr("language_title"), "lang_menu_title"));
    for (const i18n::Language& language : i18n::LANGUAGES) {
        QPushButton* row = make_row(language, current);
        connect(row, &QPushButton::clicked, this,
                [this, code = std::string(language.code)] { choose(code); });
        rows->addWidget(row);
    }
    setFixedWidth(200);
}

void LanguageMenu::choose(const std::string& code) {
    close();
    Q_EMIT chosen(code);
}

}  // namespace zunvex
