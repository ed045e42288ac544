#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"

/// The patch notes travel outside the signature, so nothing of them is shown or stored before it
/// is cut down to these plain texts of bounded size.
namespace zunvex {

inline constexpr std::size_t MAX_PATCH_NOTES = 50;

using NoteLines = std::vector<std::string>;

/// What changed in one part of the game; at least one group has a line.
struct NoteSection {
    NoteLines general;
    NoteLines fixes;
    std::string version;  ///< Empty in a translation.

    bool operator==(const NoteSection&) const = default;
};

/// The texts of a note in one language.
struct NoteText {
    std::string title;
    std::optional<NoteSection> server;
    std::optional<NoteSection> client;
    std::optional<NoteSection> launcher;

    bool operator==(const NoteText&) const = default;
};

/// A note in the language it was written in. It has at least one section.
struct PatchNote : NoteText {
    std::string id;  ///< Never empty, and distinct within a list.
    std::string date;
    std::vector<std::pair<std::string, NoteText>> i18n;  ///< By language code; none is empty.

    bool operator==(const PatchNote&) const = default;
};

/// In the server's order, newest first.
using PatchNotes = std::vector<PatchNote>;

struct NotePart {
    std::string_view key;
    std::optional<NoteSection> NoteText::*section;
};
inline constexpr std::array<NotePart, 3> PATCH_NOTE_PARTS = {{{"server", &NoteText::server},
                                                              {"client", &NoteText::client},
                                                              {"launcher", &NoteText::launcher}}};

struct NoteGroup {
    std::string_view key;
    NoteLines NoteSection::*lines;
};
inline constexpr std::array<NoteGroup, 2> PATCH_NOTE_GROUPS = {
    {{"general", &NoteSection::general}, {"fixes", &NoteSection::fixes}}};

/// What is well formed in `notes`, which may be any JSON value. Never fails.
PatchNotes read_patch_notes(const json::Value& notes);

/// The stored form, which read_patch_notes reads back.
json::Value write_patch_notes(const PatchNotes& notes);

}  // namespace zunvex
