#include "window/note_display.h"

#include <QRegularExpression>

#include <algorithm>

#include "window/tr.h"

namespace zunvex {
namespace {

const NoteText* translation_into(const PatchNote& note, std::string_view code) {
    const auto found = std::ranges::find_if(
        note.i18n, [&](const auto& translation) { return translation.first == code; });
    return found != note.i18n.end() ? &found->second : nullptr;
}

void translate_lines(NoteSection& section, const NoteSection& translated) {
    for (const NoteGroup& group : PATCH_NOTE_GROUPS) {
        if (!(translated.*group.lines).empty()) {
            section.*group.lines = translated.*group.lines;
        }
    }
}

std::string esc(std::string_view text) {
    return to_qt(text).toHtmlEscaped().replace('\'', "&#x27;").toStdString();
}

std::string paragraph(const std::string& style, std::string_view text) {
    return "<p style='" + style + "'>" + esc(text) + "</p>";
}

std::string section_html(const NoteSection& section, const char* heading_key) {
    const std::string version = section.version.empty() ? "" : " (" + section.version + ")";
    std::string html =
        paragraph("font-size:18px; font-weight:800; color:#ffffff; margin:16px 0 0 0",
                  i18n::text(heading_key) + version + ':');
    for (const PatchGroup& row : PATCH_GROUPS) {
        const NoteLines& lines = section.*row.group.lines;
        if (lines.empty()) {
            continue;
        }
        html += paragraph("font-size:15px; font-weight:700; color:#ffffff; margin:10px 0 2px 0",
                          i18n::text(row.heading_key) + ':');
        html += "<ul>";
        for (const std::string& line : lines) {
            html += "<li style='margin-bottom:6px'>" + esc(line) + "</li>";
        }
        html += "</ul>";
    }
    return html;
}

}  // namespace

std::string display_date(std::string_view date) {
    static const QRegularExpression pattern(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}:\d{2}))?\n?\z)",
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(to_qt(date));
    const auto field = [&](int number) { return match.captured(number).toStdString(); };
    try {
        if (match.hasMatch()) {
            return i18n::display_date(field(1), field(2), field(3), field(4));
        }
    } catch (const std::out_of_range&) {
        // English has no name for such a month.
    }
    return std::string(date);
}

NoteText localized_note(const PatchNote& note) {
    NoteText text = static_cast<const NoteText&>(note);
    const NoteText* own = translation_into(note, i18n::language());
    const NoteText* translation = own != nullptr ? own : translation_into(note, i18n::FALLBACK);
    if (i18n::language() == i18n::NOTES_SOURCE || translation == nullptr) {
        return text;
    }
    if (!translation->title.empty()) {
        text.title = translation->title;
    }
    for (const NotePart& part : PATCH_NOTE_PARTS) {
        if (text.*part.section && translation->*part.section) {
            translate_lines(*(text.*part.section), *(translation->*part.section));
        }
    }
    return text;
}

std::string note_html(const PatchNote& note) {
    const NoteText text = localized_note(note);
    std::string html = paragraph("color:#7f93a3; margin:0 0 4px 0", display_date(note.date));
    if (!text.title.empty()) {
        html += paragraph("font-size:15px; font-weight:700; color:#b7dffa; margin:0", text.title);
    }
    for (const PatchPart& row : PATCH_PARTS) {
        if (const auto& section = text.*row.part.section) {
            html += section_html(*section, row.heading_key);
        }
    }
    return html;
}

std::string no_notes_html() {
    return paragraph("color:#7f93a3", i18n::text("patch_empty"));
}

}  // namespace zunvex
