#pragma once

#include <QFrame>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/patch_notes.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;

namespace zunvex {

class LauncherCore;
class PatchNoteRow;

/// The patch notes viewer, which covers its parent while it is open. A note that has been shown
/// counts as seen.
class PatchNotesOverlay : public QFrame {
    Q_OBJECT

public:
    PatchNotesOverlay(QWidget* parent, LauncherCore& core);

    /// Keeps the current note current. The list that is shown already changes nothing, unless
    /// `force` is set.
    void set_notes(const PatchNotes& shown, bool force = false);
    /// How many notes of the list have not been seen.
    std::int64_t new_count() const;

    void open_notes();
    void close_notes();
    void retranslate();

Q_SIGNALS:
    /// The list or the set of seen notes changed.
    void seen_changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setup_ui();
    QListWidgetItem* add_row(const PatchNote& note);
    void fit_list_width();
    void show_first();
    void show_note(const QListWidgetItem* item);
    void mark_seen(const std::string& note_id);

    LauncherCore& core;
    std::optional<PatchNotes> note_list;
    std::map<std::string, PatchNote> notes;
    std::map<std::string, PatchNoteRow*> rows;
    std::set<std::string> seen;
    bool list_fitted = false;  // For the current language.

    QLabel* heading = nullptr;
    QPushButton* close_btn = nullptr;
    QListWidget* list = nullptr;
    QTextBrowser* details = nullptr;
};

}  // namespace zunvex
