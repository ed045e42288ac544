/*
 * Reads the unsigned patch notes out of JSON into bounded PatchNotes and writes them back to JSON.
 * read_patch_notes hands each item to read_note, which first takes title and sections through
 * _note_text and only then adds versions and translations. Whatever is malformed is dropped on the
 * way, item by item. write_patch_notes uses the keys that the readers look up, so stored notes
 * pass through the same cleaning when they are read again. Both directions walk PATCH_NOTE_PARTS.
 */
#include "core/patch_notes.h"

#include <algorithm>

#include "base/unicode.h"
#include "i18n/i18n.h"

namespace zunvex {
namespace {

// In characters.
constexpr std::size_t MAX_ID = 64;
constexpr std::size_t MAX_DATE = 32;
constexpr std::size_t MAX_TITLE = 120;
constexpr std::size_t MAX_VERSION = 40;
constexpr std::size_t MAX_LINE = 600;

constexpr std::size_t MAX_LINES_PER_GROUP = 60;

/// Empty for anything but a text.
std::string stripped_and_cut(const json::Value& value, std::size_t limit) {
    // Stripping comes before cutting, so leading blanks do not use up the limit.
    return std::string(unicode::first(unicode::strip(json::as_text(value).value_or("")), limit));
}

bool has_section(const NoteText& text) {
    return std::ranges::any_of(
        PATCH_NOTE_PARTS, [&](const NotePart& part) { return (text.*part.section).has_value(); });
}

NoteLines _note_lines(const json::Value& lines) {
    NoteLines kept;
    for (const json::Value& item : json::items(lines)) {
        if (std::string line = stripped_and_cut(item, MAX_LINE); !line.empty()) {
            kept.push_back(std::move(line));
        }
        // The limit counts kept lines, so blank items do not use it up.
        if (kept.size() == MAX_LINES_PER_GROUP) {
            break;
        }
    }
    return kept;
}

// Serves the note itself and each of its translations. Versions are not read here, which keeps
// them empty in translations; read_versions adds them to the note alone.
NoteText _note_text(const json::Value& note) {
    NoteText text;
    text.title = stripped_and_cut(json::member(note, "title"), MAX_TITLE);
    for (const NotePart& part : PATCH_NOTE_PARTS) {
        const json::Value& value = json::member(note, part.key);
        NoteSection section;
        // A part may be a plain array: "server": ["a", "b"] gives the same general lines as
        // "server": {"general": ["a", "b"]}.
        section.general = _note_lines(value.is_array() ? value : json::member(value, "general"));
        section.fixes = _note_lines(json::member(value, "fixes"));
        // A part without a usable line stays unset. has_section and the rule that a section has at
        // least one line rest on this.
        if (!section.general.empty() || !section.fixes.empty()) {
            text.*part.section = std::move(section);
        }
    }
    return text;
}

void read_versions(const json::Value& item, PatchNote& note) {
    for (const NotePart& part : PATCH_NOTE_PARTS) {
        // Only sections that _note_text has set get a version; a version without lines does not
        // create one.
        if (auto& section = note.*part.section) {
            const json::Value& version = json::member(json::member(item, part.key), "version");
            section->version = stripped_and_cut(version, MAX_VERSION);
        }
    }
}

void read_translations(const json::Value& translations, PatchNote& note) {
    if (!translations.is_object()) {
        return;
    }
    for (const auto& entry : translations.get_object()) {
        const std::string_view code = entry.key();
        if (i18n::is_language(code) && code != i18n::NOTES_SOURCE) {
            // A translation of which nothing usable is left equals an empty NoteText and is
            // dropped. A title alone is enough to keep it.
            if (NoteText text = _note_text(entry.value()); text != NoteText()) {
                note.i18n.emplace_back(code, std::move(text));
            }
        }
    }
}

std::optional<PatchNote> read_note(const json::Value& item) {
    const std::string_view id = json::as_text(json::member(item, "id")).value_or("");
    PatchNote note{_note_text(item),
                   std::string(unicode::first(id, MAX_ID)),
                   std::string(unicode::first(json::text_or(item, "date", ""), MAX_DATE)),
                   {}};
    // The strip is only for this test; the id is stored with its blanks.
    if (unicode::strip(id).empty() || !has_section(note)) {
        return std::nullopt;
    }
    read_versions(item, note);
    read_translations(json::member(item, "i18n"), note);
    return note;
}

enum class Versions { Written, LeftOut };

json::Object write_text(const NoteText& text, Versions versions) {
    json::Object object = {{"title", text.title}};
    for (const NotePart& part : PATCH_NOTE_PARTS) {
        if (const auto& section = text.*part.section) {
            json::Object& fields = object[part.key].emplace_object();
            for (const NoteGroup& group : PATCH_NOTE_GROUPS) {
                const NoteLines& lines = (*section).*group.lines;
                fields[group.key] = json::Array(lines.begin(), lines.end());
            }
            if (versions == Versions::Written) {
                fields["version"] = section->version;
            }
        }
    }
    return object;
}

}  // namespace

PatchNotes read_patch_notes(const json::Value& notes) {
    const auto items = json::items(notes);
    PatchNotes kept;
    // The limit counts the items sent: a refused item among the first 50 is not replaced by the
    // 51st.
    for (const json::Value& item : items.first(std::min(items.size(), MAX_PATCH_NOTES))) {
        auto note = read_note(item);
        // The first note with an id wins. The ids compared are already cut, so two that differ
        // only after 64 characters count as the same.
        if (note && std::ranges::find(kept, note->id, &PatchNote::id) == kept.end()) {
            kept.push_back(std::move(*note));
        }
    }
    return kept;
}

json::Value write_patch_notes(const PatchNotes& notes) {
    json::Array list;
    for (const PatchNote& note : notes) {
        json::Object object = write_text(note, Versions::Written);
        object["id"] = note.id;
        object["date"] = note.date;
        if (!note.i18n.empty()) {
            json::Object& translations = object["i18n"].emplace_object();
            for (const auto& [code, text] : note.i18n) {
                translations[code] = write_text(text, Versions::LeftOut);
            }
        }
        list.push_back(std::move(object));
    }
    return list;
}

}  // namespace zunvex
