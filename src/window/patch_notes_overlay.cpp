#include "window/patch_notes_overlay.h"

#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include <algorithm>

#include "core/launcher_core.h"
#include "window/look.h"
#include "window/note_display.h"
#include "window/patch_note_row.h"
#include "window/tr.h"

namespace zunvex {
namespace {

/// What an item's border takes of its width, and of its height.
constexpr int ITEM_BORDERS = 2;

/// Empty for no item.
std::string id_of(const QListWidgetItem* item) {
    return item != nullptr ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

QListWidget* make_list() {
    auto* list = new QListWidget;
    list->setObjectName("patch_list");
    list->setFixedWidth(178);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSpacing(3);
    return list;
}

QTextBrowser* make_details() {
    auto* details = new QTextBrowser;
    details->setObjectName("patch_details");
    details->setOpenLinks(false);
    details->document()->setIndentWidth(18);
    return details;
}

}  // namespace

PatchNotesOverlay::PatchNotesOverlay(QWidget* parent, LauncherCore& core)
    : QFrame(parent), core(core), seen(core.seen_patch_notes()) {
    setObjectName("patch_overlay");
    setFocusPolicy(Qt::StrongFocus);
    hide();
    setup_ui();
    retranslate();
}

void PatchNotesOverlay::setup_ui() {
    auto* frame = new QFrame;
    frame->setObjectName("patch_window");
    frame->setGraphicsEffect(shadow(48, {0, 0, 0, 200}, {0, 14}));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 14, 14, 14);
    outer->addWidget(frame);

    heading = plain_label({}, "patch_heading");
    close_btn = new QPushButton("✕");
    close_btn->setObjectName("patch_close");
    close_btn->setFixedSize(30, 30);
    connect(close_btn, &QPushButton::clicked, this, &PatchNotesOverlay::close_notes);
    auto* header = new QHBoxLayout;
    header->addWidget(heading);
    header->addStretch(1);
    header->addWidget(close_btn);

    list = make_list();
    connect(list, &QListWidget::currentItemChanged, this, &PatchNotesOverlay::show_note);
    details = make_details();
    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    body->addWidget(list);
    body->addWidget(details, 1);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(18, 14, 14, 16);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addLayout(body, 1);
}

void PatchNotesOverlay::set_notes(const PatchNotes& shown, bool force) {
    if (shown == note_list && !force) {
        return;
    }
    note_list = shown;
    const std::string current_id = id_of(list->currentItem());
    QListWidgetItem* reopened = nullptr;
    {
        const QSignalBlocker quiet(list);
        list->clear();
        notes.clear();
        rows.clear();
        for (const PatchNote& note : *note_list) {
            QListWidgetItem* item = add_row(note);
            reopened = note.id == current_id ? item : reopened;
        }
    }
    if (reopened != nullptr) {
        list->setCurrentItem(reopened);
        show_note(reopened);
    } else if (isVisible()) {
        show_first();
    }
    Q_EMIT seen_changed();
}

QListWidgetItem* PatchNotesOverlay::add_row(const PatchNote& note) {
    auto* row = new PatchNoteRow(note, !seen.contains(note.id));
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, to_qt(note.id));
    list->addItem(item);
    list->setItemWidget(item, row);
    // Measured with the style sheet's fonts. Without a width of its own it gets the list's.
    row->ensurePolished();
    item->setSizeHint({0, row->sizeHint().height() + ITEM_BORDERS});
    notes.emplace(note.id, note);
    rows.emplace(note.id, row);
    return item;
}

std::int64_t PatchNotesOverlay::new_count() const {
    return std::ranges::count_if(notes,
                                 [&](const auto& note) { return !seen.contains(note.first); });
}

void PatchNotesOverlay::open_notes() {
    setGeometry(parentWidget()->rect());
    fit_list_width();
    show();
    raise();
    setFocus();
    if (list->currentItem() == nullptr) {
        show_first();
    }
}

void PatchNotesOverlay::close_notes() {
    hide();
}

void PatchNotesOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close_notes();
    } else {
        QFrame::keyPressEvent(event);
    }
}

// Qt's own order leads on to the buttons that the notes cover.
bool PatchNotesOverlay::focusNextPrevChild(bool next) {
    if (isHidden()) {
        return QFrame::focusNextPrevChild(next);
    }
    QList<QWidget*> stops = {close_btn, list, details};
    if (!next) {
        std::ranges::reverse(stops);
    }
    stops[(stops.indexOf(focusWidget()) + 1) % stops.size()]->setFocus(
        next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void PatchNotesOverlay::retranslate() {
    heading->setText(zunvex::tr("patch_heading"));
    close_btn->setToolTip(zunvex::tr("patch_close"));
    list_fitted = false;
    if (note_list) {
        set_notes(*note_list, /*force=*/true);
    }
    if (isVisible()) {
        fit_list_width();
        if (list->currentItem() == nullptr) {
            show_first();
        }
    }
}

// As wide as the widest ordinary row with the scroll bar beside it, so that no tag is ever cut.
void PatchNotesOverlay::fit_list_width() {
    if (std::exchange(list_fitted, true)) {
        return;
    }
    PatchNote widest;
    widest.date = "2040-05-20 04:00";  // Wide digits, and the widest month in English.
    widest.server = widest.client = widest.launcher = NoteSection();

    auto* sample = new PatchNoteRow(widest, /*is_new=*/true);
    sample->setParent(list);
    sample->hide();
    sample->ensurePolished();
    const int row_width = sample->sizeHint().width();
    sample->deleteLater();

    QScrollBar* bar = list->verticalScrollBar();
    bar->ensurePolished();
    list->setFixedWidth(row_width + 2 * list->spacing() + bar->sizeHint().width() +
                        2 * list->frameWidth() + ITEM_BORDERS);
}

void PatchNotesOverlay::show_first() {
    if (list->count() > 0) {
        list->setCurrentRow(0);
    } else {
        details->setHtml(to_qt(no_notes_html()));
    }
}

void PatchNotesOverlay::show_note(const QListWidgetItem* item) {
    const auto found = notes.find(id_of(item));
    if (found == notes.end()) {
        return;
    }
    details->setHtml(to_qt(note_html(found->second)));
    details->verticalScrollBar()->setValue(0);
    mark_seen(found->first);
}

void PatchNotesOverlay::mark_seen(const std::string& note_id) {
    if (!seen.insert(note_id).second) {
        return;
    }
    core.mark_patch_notes_seen({note_id});
    rows.at(note_id)->new_tag->hide();
    Q_EMIT seen_changed();
}

}  // namespace zunvex
