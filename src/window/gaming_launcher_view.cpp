#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "window/drag_container.h"
#include "window/gaming_launcher.h"
#include "window/look.h"
#include "window/patch_notes_overlay.h"
#include "window/progress_bar.h"
#include "window/style_sheets.h"
#include "window/support_log.h"
#include "window/title_bar.h"
#include "window/tr.h"

namespace zunvex {
namespace {

constexpr int LOG_HEIGHT = 98;
constexpr int FADE_DELAY_MS = 100;
constexpr int FADE_DURATION_MS = 1000;

}  // namespace

void GamingLauncher::setup_ui() {
    auto* root = new DragContainer(*this);
    root->setObjectName("window_root");
    root->setAttribute(Qt::WA_StyledBackground);
    root->setAutoFillBackground(true);
    setCentralWidget(root);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);
    title_bar = new TitleBar(*this, windowTitle());
    layout->addWidget(title_bar);
    layout->addWidget(make_card(), 1);
    layout->addWidget(make_status_bar());

    patch_notes = new PatchNotesOverlay(root, launcher_core);
    connect(patch_notes, &PatchNotesOverlay::seen_changed, this,
            &GamingLauncher::update_patch_notes_button);

    retranslate();
    log_message("log_welcome", {{"server", server_name}});
}

QFrame* GamingLauncher::make_card() {
    auto* card = new QFrame;
    card->setObjectName("card");
    card->setGraphicsEffect(shadow(48, {0, 0, 0, 190}, {0, 18}));

    status_label = plain_label({}, "status");
    status_label->setAlignment(Qt::AlignCenter);

    log_text = new QTextEdit;
    log_text->setObjectName("log_text");
    log_text->setFixedHeight(LOG_HEIGHT);
    log_text->document()->setDocumentMargin(0);
    log_text->setReadOnly(true);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(18);
    layout->addLayout(make_top_row());
    layout->addLayout(make_action_row());
    layout->addWidget(status_label);
    layout->addWidget(log_text);
    layout->addLayout(make_bottom_row());
    return card;
}

QLayout* GamingLauncher::make_top_row() {
    patch_btn = new QPushButton;
    patch_btn->setObjectName("patch_btn");
    connect(patch_btn, &QPushButton::clicked, this, &GamingLauncher::open_patch_notes);

    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(patch_btn);
    row->addStretch(1);
    return row;
}

QLayout* GamingLauncher::make_action_row() {
    play_btn = new QPushButton;
    play_btn->setObjectName("play_btn");
    play_glow = shadow(26, {0, 200, 255, 160}, {0, 10});
    play_btn->setGraphicsEffect(play_glow);
    play_btn->setMinimumSize(200, 72);
    connect(play_btn, &QPushButton::clicked, this, &GamingLauncher::play);

    auto* row = new QHBoxLayout;
    row->setSpacing(32);
    row->setContentsMargins(0, 10, 0, 0);
    row->addWidget(play_btn, 1, Qt::AlignHCenter);
    return row;
}

QLayout* GamingLauncher::make_bottom_row() {
    progress_bar = new ProgressBar;
    progress_bar->setObjectName("progress_bar");
    QSizePolicy policy = progress_bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);  // So that nothing moves when it appears.
    progress_bar->setSizePolicy(policy);
    progress_bar->hide();
    progress_bar->setMinimumHeight(28);
    progress_bar->setFormat("%p%");

    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(progress_bar, 1);
    return row;
}

QFrame* GamingLauncher::make_status_bar() {
    auto* bar = new QFrame;
    bar->setObjectName("status_bar");
    version_label = plain_label({}, "muted");
    connection_label = plain_label({}, "muted");
    connection_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(14, 6, 14, 6);
    row->addWidget(version_label, 1);
    row->addWidget(connection_label, 1, Qt::AlignRight);
    return bar;
}

void GamingLauncher::apply_styles() {
    setStyleSheet(WINDOW_STYLE);
}

// Measured with the style sheet's fonts, and with room for the connection label turning bold.
void GamingLauncher::fix_height() {
    ensurePolished();
    status_label->setMinimumHeight(status_label->sizeHint().height());
    QFont bold = connection_label->font();
    bold.setBold(true);
    connection_label->setMinimumHeight(connection_label->sizeHint().height() +
                                       QFontMetrics(bold).height() -
                                       connection_label->fontMetrics().height());
    setFixedHeight(sizeHint().height());
}

void GamingLauncher::setup_animations() {
    setWindowOpacity(0.0);
    fade_animation = new QPropertyAnimation(this, "windowOpacity", this);
    fade_animation->setDuration(FADE_DURATION_MS);
    fade_animation->setStartValue(0.0);
    fade_animation->setEndValue(1.0);
    fade_animation->setEasingCurve(QEasingCurve::InOutQuad);
    QTimer::singleShot(FADE_DELAY_MS, this, [this] { fade_animation->start(); });
}

void GamingLauncher::retranslate() {
    title_bar->retranslate();
    play_btn->setText(zunvex::tr("play"));
    version_label->setText(zunvex::tr("version", {{"version", std::string(LAUNCHER_VERSION)}}));
    update_status(status.text_key, status.params);
    connection_label->setText(zunvex::tr(connection));
    update_patch_notes_button();
    patch_notes->retranslate();
}

void GamingLauncher::update_status(const std::string& key, const i18n::Params& params) {
    status = {key, params};
    status_label->setText(zunvex::tr(status.text_key, status.params));
}

void GamingLauncher::update_progress(int value) {
    progress_bar->setVisible(value > 0);
    if (value > 0) {
        progress_bar->set_value_lazily(value);
    }
}

void GamingLauncher::set_connection(bool online) {
    connection = online ? "connection_online" : "connection_offline";
    connection_label->setText(zunvex::tr(connection));
    restyle_as(*connection_label, online ? "online" : "offline");
}

void GamingLauncher::open_patch_notes() {
    patch_notes->open_notes();
}

void GamingLauncher::update_patch_notes_button() {
    const std::int64_t count = patch_notes->new_count();
    const char* key = count == 0   ? "patch_button"
                      : count == 1 ? "patch_button_new_1"
                                   : "patch_button_new";
    patch_btn->setText(zunvex::tr(key, {{"count", count}}));
    restyle_as(*patch_btn, count == 0 ? "patch_btn" : "patch_btn_new");
}

void GamingLauncher::log_message(const std::string& key, const i18n::Params& params) {
    // Not QTextEdit::append, which takes a line that looks like markup for markup.
    QTextCursor end(log_text->document());
    end.movePosition(QTextCursor::End);
    if (!log_text->document()->isEmpty()) {
        end.insertBlock();
    }
    end.insertText(zunvex::tr(key, params));
    log_text->verticalScrollBar()->setValue(log_text->verticalScrollBar()->maximum());

    write_log_file(launcher_core.install_dir, i18n::text(key, "en", params));
}

}  // namespace zunvex
