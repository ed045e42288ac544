/*
 * Checks how patch notes are listed, shown, translated and marked as seen, first through the
 * window and then through the formatting functions alone. The fixture publishes three sample notes
 * before a test opens its window; the tests then send clicks and keys and read back the widgets. A
 * note once shown stays seen, so expected counts depend on earlier clicks.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>

#include "tests/support/with_window.h"
#include "window/note_display.h"

namespace zunvex::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The raw string leaves the escapes to the JSON parser, so the first note holds a byte order mark,
// a NUL and half a surrogate pair.
const json::Value NOTES = json::parse(R"([
    {"id": "\ufeffnewest", "date": "2026-10-24 02:40", "title": "<b>A</b> &amp; 'B'",
     "server": {"version": "<1.2>", "general": ["<img src=x>", "a\u0000\ud83d"], "fixes": ["correção"]},
     "client": {"fixes": ["cliente"]}, "launcher": ["launcher"],
     "i18n": {"en": {"client": {"fixes": ["client"]}}, "de": {"title": "Titel"}}},
    {"id": "<i>undated</i>", "client": ["segunda"]},
    {"id": "oldest", "date": "2026-01-05", "launcher": ["terceira"]}])");

class Viewer : public WithWindow {
protected:
    Viewer() { publish(1, {{"patchnotes", NOTES}}); }

    std::string details() const {
        return find<QTextBrowser>("patch_details")->toPlainText().toStdString();
    }
    QWidget* row(int index) const {
        const auto* list = find<QListWidget>("patch_list");
        return list->itemWidget(list->item(index));
    }
    std::string date_in(int index) const {
        return row(index)->findChild<QLabel*>("patch_date")->text().toStdString();
    }
};

TEST_F(Viewer, AShownNoteIsSeenAlsoAfterARestartWithoutTheServer) {
    open_and_check();
    EXPECT_EQ(text_of("patch_btn_new"), "📰 Patch Notes  •  3 new");
    click(find("patch_btn_new"));
    EXPECT_EQ(text_of("patch_btn_new"), "📰 Patch Notes  •  2 new");
    click(row(2));
    EXPECT_THAT(details(), HasSubstr("terceira"));
    EXPECT_FALSE(row(2)->findChild<QLabel*>("tag_new")->isVisible());
    EXPECT_TRUE(row(1)->findChild<QLabel*>("tag_new")->isVisible());
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(find("patch_overlay")->isVisible());

    // With the server answering 503, the count of 1 has to come from what the first run stored.
    server.intercept(Server::ANSWER_PATH, failing_with(503));
    open();
    EXPECT_EQ(text_of("patch_btn_new"), "📰 Patch Notes  •  1 new");
    click(find("patch_btn_new"));
    click(row(1));
    EXPECT_EQ(text_of("patch_btn"), "📰 Patch Notes");
}

TEST_F(Viewer, MarkupIsShownLiterally) {
    open_and_check();
    click(find("patch_btn_new"));
    // The match stops at "a", leaving open what the NUL turns into; the next check wants a
    // replacement character at the end, where the lone surrogate stood.
    EXPECT_THAT(details(), StartsWith("Oct 24, 2026 02:40\n<b>A</b> &amp; 'B'\nServer (<1.2>):\n"
                                      "General:\n<img src=x>\na"));
    EXPECT_THAT(details(), HasSubstr("�\nFixes:\ncorreção\nClient:\nFixes:\nclient\n"));
    // Without a date, the id stands in. A QLabel left on AutoText would render its tags as
    // italics.
    const auto* date = row(1)->findChild<QLabel*>("patch_date");
    EXPECT_EQ(date->text(), "<i>undated</i>");
    EXPECT_EQ(date->textFormat(), Qt::PlainText);
}

TEST_F(Viewer, TheOpenNoteStaysOpenThroughNewNotesAndANewLanguage) {
    open_and_check();
    click(find("patch_btn_new"));
    click(row(2));
    // A failed ASSERT_TRUE returns from this lambda, not from the test, so the checks after a call
    // still run.
    const auto deliver = [&](const json::Value& notes) {
        publish(1, {{"patchnotes", notes}});
        window->start_sync();
        ASSERT_TRUE(until_idle());
    };
    // Dropping the first note moves the open one from row 2 to row 1; the selection must follow
    // the note, not the number.
    deliver(json::Array{NOTES.at(1), NOTES.at(2)});
    EXPECT_EQ(find<QListWidget>("patch_list")->currentRow(), 1);

    click(find("patch_close"));
    pick_language(0);
    EXPECT_EQ(details(), "05/01/2026\nLauncher:\nGeral:\nterceira");

    click(find("patch_btn_new"));
    deliver(json::Array());
    EXPECT_EQ(details(), "Ainda não há patch notes.");
}

TEST_F(Viewer, NoMarkOrTagIsCutWhateverTheDateTheLanguageAndTheFont) {
    json::Array notes(30, NOTES.at(0));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i].at("id") = "2026-10-24-hotfix-login-server-" + std::to_string(i);
    }
    notes[1].at("date") = "2026-10-24T02:40:00-03:00";
    notes[2].at("date") = "";
    notes[3].at("date") = "2026-05-28 08:00";
    publish(1, {{"patchnotes", notes}});
    open_and_check();

    // The font is application-wide and the tests share one application, so it is restored even on
    // an early return.
    const QScopeGuard restore([font = QApplication::font()] { QApplication::setFont(font); });
    for (const QFont& font : {QFont("DejaVu Sans", 4), QFont("Inter", 16)}) {
        QApplication::setFont(font);
        open();  // With the stored notes.
        for (int language = 4; language >= 0; --language) {
            SCOPED_TRACE(font.family().toStdString() + ' ' + std::to_string(language));
            pick_language(language);
            click(find("patch_btn_new"));
            for (int index = 0; index < 4; ++index) {
                for (const QLabel* label : row(index)->findChildren<QLabel*>()) {
                    // What remains after the subtraction is the clipped part: a label wanting 80
                    // pixels but showing 60 leaves a strip 20 wide and fails. Explicitly hidden
                    // labels are exempt.
                    const QRegion whole(QRect({}, label->sizeHint()));
                    EXPECT_TRUE(label->isHidden() || (whole - label->visibleRegion()).isEmpty())
                        << label->text().toStdString();
                }
            }
            // Row 2 has an empty date, so its long id is shown and must be elided, while row 3
            // must keep its time.
            EXPECT_THAT(date_in(2), testing::MatchesRegex("2026-10-24.*…"));
            EXPECT_THAT(date_in(3), testing::EndsWith("08:00"));
            click(find("patch_close"));
        }
    }
}

TEST_F(Viewer, ADoubleClickOnItsCrossClosesOnlyTheNotes) {
    open_and_check();
    click(find("patch_btn_new"));
    // The double click is aimed at the window's own close button under the notes. Its first click
    // closes them, and its second, sent to the same point, must not close the window.
    const QWidget* beneath = find("win_btn_close");
    const QPoint cross = beneath->mapTo(&*window, beneath->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, cross);
    EXPECT_FALSE(find("patch_overlay")->isVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Viewer, TheFocusStaysInTheNotesUntilTheyClose) {
    open_and_check();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        click(find("patch_btn_new"));
        std::set<std::string> visited;
        for (int presses = 0; presses < 12; ++presses) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab, modifier);
            visited.insert(window->focusWidget()->objectName().toStdString());
        }
        // The set is sorted and compared exactly, so one Tab landing elsewhere fails the test, as
        // does a widget never reached.
        EXPECT_THAT(visited, testing::ElementsAre("patch_close", "patch_details", "patch_list"));
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(find("patch_overlay")->isVisible());
        EXPECT_TRUE(window->focusWidget()->isVisible());
    }
}

TEST(NoteDisplay, ADateIsWrittenTheLanguagesWayOrShownAsItCame) {
    // English needs a month name, so months 13 and 00 come back as sent, while Polish and Spanish
    // just reorder the digits. A trailing newline is dropped, but a leading space or a one-digit
    // hour leaves the text unchanged in all three.
    const char* const cases[][4] = {
        // as sent, English, Polish, Spanish
        {"2026-10-24T02:40", "Oct 24, 2026 02:40", "24.10.2026 02:40", "24/10/2026 02:40"},
        {"2026-12-04\n", "Dec 4, 2026", "04.12.2026", "04/12/2026"},
        {"2026-13-01", "2026-13-01", "01.13.2026", "01/13/2026"},
        {"2026-00-10", "2026-00-10", "10.00.2026", "10/00/2026"},
        {"2026-٠٢-٠٣", "Feb 3, 2026", "٠٣.٠٢.2026", "٠٣/٠٢/2026"},
        {"2026-10-24 2:40", "2026-10-24 2:40", "2026-10-24 2:40", "2026-10-24 2:40"},
        {" 2026-10-24", " 2026-10-24", " 2026-10-24", " 2026-10-24"},
    };
    for (const auto& [date, english, polish, spanish] : cases) {
        for (const auto& [code, expected] :
             {std::pair{"pl", polish}, {"es", spanish}, {"en", english}}) {
            i18n::set_language(code);
            EXPECT_EQ(display_date(date), expected) << code;
        }
    }
}

TEST(NoteDisplay, WhatTheChosenTranslationLacksComesFromTheNoteItself) {
    const PatchNote note = LauncherCore::clean_patch_notes(NOTES).at(0);
    // German has a translation without a client section, so that section comes from the note
    // itself, not from English. Spanish has no translation at all and takes the English one, whose
    // missing title again comes from the note.
    const char* const cases[][3] = {{"pt", "<b>A</b> &amp; 'B'", "cliente"},
                                    {"de", "Titel", "cliente"},
                                    {"es", "<b>A</b> &amp; 'B'", "client"},
                                    {"en", "<b>A</b> &amp; 'B'", "client"}};
    for (const auto& [code, title, fix] : cases) {
        i18n::set_language(code);
        const NoteText text = localized_note(note);
        EXPECT_EQ(text.title, title) << code;
        EXPECT_EQ(text.client->fixes, NoteLines{fix}) << code;
        EXPECT_EQ(text.server, note.server) << code;
    }
}

}  // namespace
}  // namespace zunvex::test
