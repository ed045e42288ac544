#include "window/patch_note_row.h"

#include <QBoxLayout>
#include <QLabel>

#include "window/look.h"
#include "window/note_display.h"
#include "window/tr.h"

namespace zunvex {
namespace {

/// Gives way to its neighbour by shortening its text.
class DateLabel : public QLabel {
public:
    explicit DateLabel(QString date) : _date(std::move(date)) {
        setObjectName("patch_date");
        setTextFormat(Qt::PlainText);
        setText(_date);
        setMinimumWidth(1);
    }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override {
        setText(fontMetrics().elidedText(_date, Qt::ElideRight, width()));
    }

private:
    const QString _date;
};

}  // namespace

PatchNoteRow::PatchNoteRow(const PatchNote& note, bool is_new)
    : new_tag(plain_label(zunvex::tr("tag_new"), "tag_new")) {
    setObjectName("patch_row");
    setAttribute(Qt::WA_TransparentForMouseEvents);  // A click is for the list item beneath.

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 10, 8);
    layout->setSpacing(5);

    const std::string date = display_date(note.date);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(new DateLabel(to_qt(date.empty() ? note.id : date)), 1);
    top->addWidget(new_tag);
    layout->addLayout(top);
    new_tag->setVisible(is_new);  // Only now: shown without a parent it would be a window.

    auto* tags = new QHBoxLayout;
    tags->setSpacing(4);
    for (const PatchPart& row : PATCH_PARTS) {
        if (note.*row.part.section) {
            tags->addWidget(plain_label(zunvex::tr(row.tag_key), row.tag_key));
        }
    }
    tags->addStretch(1);
    layout->addLayout(tags);
}

}  // namespace zunvex
