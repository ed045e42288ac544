#pragma once

#include <QFrame>

#include "core/patch_notes.h"

class QLabel;

namespace zunvex {

/// One note in the overlay's list: its date, its NEW mark, and a tag for each part it changed.
class PatchNoteRow : public QFrame {
    Q_OBJECT

public:
    PatchNoteRow(const PatchNote& note, bool is_new);

    QLabel* const new_tag;
};

}  // namespace zunvex
