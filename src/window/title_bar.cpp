#include "window/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "window/gaming_launcher.h"
#include "window/look.h"
#include "window/tr.h"

namespace zunvex {
namespace {

// The patch notes' ✕ lies over these buttons. The second half of a double click on it lands here,
// and an ordinary button would take it for a press.
class WindowButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
};

QLabel* make_logo() {
    auto* label = new QLabel;
    label->setFixedSize(22, 22);
    label->setPixmap(logo_icon().pixmap(22, 22));
    return label;
}

QPushButton* make_language_pill() {
    auto* pill = new QPushButton;
    pill->setObjectName("lang_pill");
    pill->setFixedHeight(26);
    pill->setIconSize({24, 18});
    pill->setCursor(Qt::PointingHandCursor);
    return pill;
}

QPushButton* make_window_button(const QString& symbol, const QString& name) {
    auto* button = new WindowButton(symbol);
    button->setObjectName(name);
    button->setFixedSize(28, 24);
    return button;
}

}  // namespace

TitleBar::TitleBar(GamingLauncher& window, const QString& title)
    : QFrame(&window),
      icon_label(make_logo()),
      title_label(plain_label(title, "window_title")),
      lang_btn(make_language_pill()),
      settings_btn(make_window_button("⚙", "win_btn")),
      min_btn(make_window_button("–", "win_btn")),
      close_btn(make_window_button("✕", "win_btn_close")),
      _drag(window) {
    setObjectName("title_bar");
    setFixedHeight(36);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 8, 4);
    row->setSpacing(8);
    row->addWidget(icon_label);
    row->addWidget(title_label);
    row->addStretch(1);
    for (QPushButton* button : {lang_btn, settings_btn, min_btn, close_btn}) {
        row->addWidget(button);
    }

    connect(lang_btn, &QPushButton::clicked, &window, &GamingLauncher::open_language_menu);
    connect(settings_btn, &QPushButton::clicked, &window, &GamingLauncher::open_config_dialog);
    connect(min_btn, &QPushButton::clicked, &window, &QWidget::showMinimized);
    connect(close_btn, &QPushButton::clicked, &window, &QWidget::close);
    retranslate();
}

void TitleBar::retranslate() {
    lang_btn->setIcon(flag_icon(i18n::language()));
    lang_btn->setText(to_qt(i18n::language()).toUpper() + "  ▾");
    lang_btn->setToolTip(zunvex::tr("language_tooltip"));
    settings_btn->setToolTip(zunvex::tr("settings_tooltip"));
    min_btn->setToolTip(zunvex::tr("minimize_tooltip"));
    close_btn->setToolTip(zunvex::tr("close_tooltip"));
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (!_drag.begin(*event)) {
        QFrame::mousePressEvent(event);
    }
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (!_drag.follow(*event)) {
        QFrame::mouseMoveEvent(event);
    }
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    _drag.end();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace zunvex
