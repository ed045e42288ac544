/*
 * Checks the window's outer behaviour: language, dragging, painting, plain-text labels and folder
 * errors, and besides it the support log and the config loader. The `Frame` tests use the
 * fixture's real window and look at positions, pixels and paint events where texts would not show
 * a mistake. The last two tests need no window and work on files in a temporary folder.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

#include "tests/support/with_window.h"
#include "window/config.h"
#include "window/support_log.h"

namespace zunvex::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using Frame = WithWindow;

TEST_F(Frame, ALanguageAppliesAtOnceAndSurvivesARestart) {
    publish();
    open_and_check();
    pick_language(1);
    // Picking row 1 must not store a language, which can be seen only before row 3 is picked.
    EXPECT_FALSE(state().as_object().contains("language"));

    pick_language(3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(text_of("lang_pill"), "PL  ▾");
    EXPECT_EQ(text_of("play_btn"), "GRAJ");
    EXPECT_EQ(text_of("status"), "✅ Gotowe do gry");
    EXPECT_EQ(text_of("patch_heading"), "Lista zmian");
    EXPECT_THAT(activity_log(), EndsWith("✅ 5 files updated\n🌐 Język: Polski"));
    EXPECT_THAT(support_log(), EndsWith(" 🌐 Language: Polski\r\n"));

    // Undoes the choice within the process, so the Polish welcome after the restart can come only
    // from what was saved.
    i18n::set_language("en");
    open();
    EXPECT_EQ(activity_log(), "🎮 Witamy w ZERoruva!");
}

TEST_F(Frame, TheWindowIsDraggedFromAnywhereButAControl) {
    open_and_check();
    // A disabled button takes no press itself, yet it must still not serve as a handle for the
    // window.
    find("play_btn")->setEnabled(false);
    const auto drags = [&](const char* name, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint before = window->pos();
        const QPoint grip = find(name)->mapTo(&*window, find(name)->rect().center());
        QTest::mousePress(window->windowHandle(), button, {}, grip);
        QTest::mouseMove(window->windowHandle(), grip + QPoint(7, 3));
        // Once the window has followed the pointer by (7, 3), the pointer is over `grip` again in
        // the window's own coordinates.
        QTest::mouseRelease(window->windowHandle(), button, {}, grip);
        return window->pos() - before == QPoint(7, 3);
    };
    EXPECT_TRUE(drags("window_title"));
    EXPECT_TRUE(drags("status"));
    EXPECT_FALSE(drags("status", Qt::RightButton));
    EXPECT_FALSE(drags("play_btn"));
    EXPECT_FALSE(drags("log_text"));
}

TEST_F(Frame, ProgressThatHasPiledUpIsNotPaintedStepByStep) {
    struct PaintCounter : QObject {
        // Returning false lets the event through, so the bar still paints and is merely counted.
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int paints = 0;
    } counter;
    json::Object list = stage();
    for (int i = 0; i < 10'000; ++i) {
        // Thousands of entries for empty files make the check long enough to report its progress
        // many times.
        list["files"].as_object()['/' + std::to_string(i)] = json::Array{sha256_of(""), 0};
    }
    offer(list);
    open();
    find("progress_bar")->installEventFilter(&counter);
    window->start_sync();
    // Waits on the disk without running events, so the reports pile up in the queue. `until_idle`
    // then delivers them together, and fewer than 5 paints may result from the 40.
    awaited(client_dir / "launcher_files.json");  // The check has reported 40 times.
    ASSERT_TRUE(until_idle());
    EXPECT_LT(counter.paints, 5);
}

TEST_F(Frame, ThePercentStandsOutFromWhatIsBehindItAtEveryValue) {
    // The palette belongs to the whole application, so it is put back however the test ends.
    const QScopeGuard restore([old = QApplication::palette()] { QApplication::setPalette(old); });
    for (const Qt::GlobalColor system : {Qt::white, Qt::black}) {
        QApplication::setPalette(QPalette(system));
        open_and_check();
        auto* bar = find<QProgressBar>("progress_bar");
        bar->show();
        const auto picture = [&](const char* format) {
            bar->setFormat(format);
            return window->grab({bar->mapTo(&*window, QPoint()), bar->size()}).toImage();
        };
        for (const int value : {1, 49, 50, 51, 100}) {
            bar->setValue(value);
            const QImage bare = picture("");
            // Full blocks instead of digits, so the sampled points surely hit the text's colour
            // and not a gap within a character.
            const QImage written = picture("█████");
            const int y = bar->height() / 2;
            // The points lie 12 pixels either side of the middle. At 50 the bar's edge runs
            // between them, so one has the filled part behind it and the other the empty part.
            for (const int x : {bar->width() / 2 - 12, bar->width() / 2 + 12}) {
                // Grey values run from 0 to 255, so text and background must differ by more than
                // half the range.
                EXPECT_GT(std::abs(qGray(written.pixel(x, y)) - qGray(bare.pixel(x, y))), 128)
                    << value << " at " << x;
            }
        }
    }
}

TEST_F(Frame, NoLabelReadsItsTextAsMarkup) {
    open();
    in_settings([&](QWidget& dialog) {
        // Gathered while the dialog is open, so that labels in dialogs below the window are
        // included.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            EXPECT_TRUE(label->text().isEmpty() || label->textFormat() == Qt::PlainText)
                << label->text().toStdString();
        }
        click_button(dialog, "✅ Close");
    });
}

TEST_F(Frame, AFolderThatCannotBeOpenedIsReportedAndTheDialogStays) {
    // A file in the folder's place keeps the folder from being created or opened.
    put(client_dir, "a file is in the way");
    open();
    in_settings([&](QWidget& dialog) {
        click_button(dialog, "📂 Open Installation Folder");
        EXPECT_TRUE(dialog.isVisible());
        click_button(dialog, "✅ Close");
    });
    EXPECT_EQ(boxes.at(0).title, "Error");
    EXPECT_THAT(boxes.at(0).text, MatchesRegex("Failed to open folder: .*/client"));
}

TEST(SupportLog, AppendsStampedEntriesUntilItIsTooLarge) {
    const TempFolder folder;
    const Path client = folder / "new/client";
    const Path log = folder / "new/launcher.log";
    const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ";
    // The log goes beside the client folder, and its own folder does not exist yet. Two lines make
    // one entry with a single stamp, each ended by \r\n.
    write_log_file(client, "one\ntwo");
    EXPECT_THAT(content(log), MatchesRegex(stamp + "one\r\ntwo\r\n"));

    // Exactly 1 MiB still takes another entry. That entry pushes the log over the limit, so the
    // next one replaces everything.
    put(log, std::string(1'048'576, 'x'));
    write_log_file(client, "appended");
    EXPECT_GT(content(log).size(), 1'048'576U);
    write_log_file(client, "afresh");
    EXPECT_THAT(content(log), MatchesRegex(stamp + "afresh\r\n"));

    // This path leads through a file, so nothing can be written; the entry is lost without an
    // exception.
    EXPECT_NO_THROW(write_log_file(log / "below a file/client", "lost"));
}

TEST(Settings, OnlyAnObjectWithATextForTheAddressIsTaken) {
    const TempFolder folder;
    const auto load = [&] { load_config(folder / "launcher.json"); };
    // Nothing has been written yet, so this is the failure for a missing file, which has to name
    // it.
    EXPECT_THAT(failure_of(load), HasSubstr("launcher.json"));
    // An empty address is enough, and unknown members are ignored. The last two rows are refused
    // as JSON: one starts with a byte order mark, the other has a lone \xE9, which is not valid
    // UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"updater_url": "", "unknown": 1})", "no failure"},
        {R"({"updater_url": 7})", "config/launcher.json needs an 'updater_url'"},
        {R"(["updater_url"])", "config/launcher.json needs an 'updater_url'"},
        {"\xEF\xBB\xBF{\"updater_url\": \"\"}", "not valid JSON"},
        {"{\"updater_url\": \"\xE9\"}", "not valid JSON"},
    };
    for (const auto& [text, expected] : cases) {
        put(folder / "launcher.json", text);
        EXPECT_THAT(failure_of(load), HasSubstr(expected)) << text;
    }
}

}  // namespace
}  // namespace zunvex::test
