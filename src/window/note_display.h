#pragma once

#include <array>
#include <string>

#include "core/patch_notes.h"

/// A patch note as the player reads it, in the current language.
namespace zunvex {

struct PatchPart {
    NotePart part;
    const char* tag_key;  ///< Also the tag's object name.
    const char* heading_key;
};
inline constexpr std::array<PatchPart, 3> PATCH_PARTS = {{
    {PATCH_NOTE_PARTS[0], "tag_server", "part_server"},
    {PATCH_NOTE_PARTS[1], "tag_client", "part_client"},
    {PATCH_NOTE_PARTS[2], "tag_launcher", "part_launcher"},
}};

struct PatchGroup {
    NoteGroup group;
    const char* heading_key;
};
inline constexpr std::array<PatchGroup, 2> PATCH_GROUPS = {{
    {PATCH_NOTE_GROUPS[0], "group_general"},
    {PATCH_NOTE_GROUPS[1], "group_fixes"},
}};

/// "2026-10-24", with or without " 02:40" or "T02:40", as the language writes it. Any other text
/// comes back unchanged.
std::string display_date(std::string_view date);

/// The note's translation into the language, else into English. What that one translation lacks
/// comes from the note itself.
NoteText localized_note(const PatchNote& note);

/// The detail view's markup. Every text in it is escaped.
std::string note_html(const PatchNote& note);
/// What the detail view shows when there are no notes.
std::string no_notes_html();

}  // namespace zunvex
