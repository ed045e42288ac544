/*
 * Follows whole player journeys through the window: first install, play, failed updates,
 * self-update, repair, and closing midway. A test first prepares the server's answer and the host,
 * then opens the window, acts through its controls, and compares status, logs, message boxes and
 * installed files. Where starting a process matters only as a fact or has to fail, `watch_starts`
 * replaces the host's function by a counter. Elsewhere the sample game really runs and proves it
 * with a report file.
 */
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "tests/support/with_window.h"
#include "window/application.h"

namespace zunvex::test {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Flows : public WithWindow {
protected:
    /// Counts the programs that the window starts, and refuses them with `refusal`.
    void watch_starts(std::optional<int> refusal = std::nullopt) {
        // Counts the attempt before refusing it, so `starts` includes refused ones. The tags in
        // the message show whether the window takes it for markup.
        host.start_process = [this, refusal](const platform::Command&) {
            ++starts;
            if (refusal) {
                throw OsError(refusal, "<b>refused</b>");
            }
        };
    }

    std::atomic<int> starts = 0;
};

TEST_F(Flows, TheFirstCheckInstallsAndPlayStartsTheGame) {
    config["server_name"] = "<i>Realm</i>";
    // A file that the list does not name: it accounts for the "1 old files removed" below.
    put(client_dir / "data/stale", "");
    // An installer left over from an earlier self-update, which the first check has to clear away.
    put(launcher_dir / "launcher-update.exe", "");
    publish();
    open();
    EXPECT_EQ(text_of("window_title"), "Launcher <i>Realm</i>");
    ASSERT_TRUE(until([&] { return text_of("status") == "✅ Ready to play"; }));
    EXPECT_EQ(text_of("online"), "● Online");
    EXPECT_EQ(installed(), game);
    EXPECT_EQ(content(launcher_dir / "launcher-update.exe"), "<missing>");

    play();
    // The game's report gives the folder it was started in, then its argument, each on a line of
    // its own.
    EXPECT_EQ(awaited(game_report), client_dir.native() + "\n--lang=en\n");
    EXPECT_EQ(text_of("status"), "🚀 Game started");
    EXPECT_TRUE(window->isMinimized());
    EXPECT_EQ(activity_log(),
              "🎮 Welcome to <i>Realm</i>!\n✅ 5 files updated\n🧹 1 old files removed\n"
              "🚀 Starting the game...\n🚀 Client started");
}

// One row of the table below: what started the update, why it fails and what is on the disk,
// followed by the expected status and box. NoIcon means that no box may appear, so title and text
// stay empty.
struct FailedUpdate {
    bool by_play;
    bool blocked;
    bool installed;
    const char* status;
    QMessageBox::Icon box;
    const char* title = "";
    std::string text = "";
};

const std::string BLOCKED =
    "The update did not pass the security check, so nothing was installed and your current files "
    "were kept.\n\nThe update list's signature is not valid\n\n";
const std::string WARNING =
    BLOCKED +
    "Try again in a few minutes. If it keeps happening, reinstall the launcher from the website.";
const std::string QUESTION = "Play with the current files anyway?";
constexpr const char* STATUS_BLOCKED = "⛔ Update blocked by the security check";
constexpr const char* STATUS_FAILED = "⚠️ Update failed";
constexpr const char* STATUS_NO_CLIENT = "❌ The client could not be installed";

// A question is expected only when Play started the update and a client is there to play. A
// blocked update without that choice gives a warning, and an ordinary failure gives just a status.
TEST_F(Flows, AFailedUpdateEndsByWhatStartedItWhyItFailedAndWhatIsInstalled) {
    const FailedUpdate cases[] = {
        {true, true, true, STATUS_BLOCKED, QMessageBox::Question, "Update blocked",
         BLOCKED + QUESTION},
        {true, false, true, STATUS_FAILED, QMessageBox::Question, "Update failed",
         "The client could not be updated.\n\n" + QUESTION},
        {true, true, false, STATUS_BLOCKED, QMessageBox::Warning, "Update blocked", WARNING},
        {true, false, false, STATUS_NO_CLIENT, QMessageBox::NoIcon},
        {false, true, true, STATUS_BLOCKED, QMessageBox::Warning, "Update blocked", WARNING},
        {false, false, true, STATUS_FAILED, QMessageBox::NoIcon},
        {false, false, false, STATUS_NO_CLIENT, QMessageBox::NoIcon},
    };
    watch_starts();
    for (const FailedUpdate& row : cases) {
        SCOPED_TRACE(&row - cases);
        // A blocked row gets a wrong signature in place of the right one; the others get an error
        // from the server beside a valid list.
        publish(1, {{row.blocked ? "signature" : "error", "AAAA"}});
        std::filesystem::remove_all(client_dir);
        // What counts as installed is the game's executable. "other" leaves a client folder that
        // has a file but no game.
        put(client_dir / (row.installed ? "ZunvexC.exe" : "other"), "");
        boxes.clear();
        open_and_check();
        if (row.by_play) {
            // Opening has already run a failing check, which may have shown a box of its own; only
            // the one that Play causes is to be judged.
            boxes.clear();
            play();
        }
        EXPECT_EQ(text_of("status"), row.status);
        EXPECT_EQ(text_of("offline"), "● Offline");
        ASSERT_EQ(boxes.size(), row.box == QMessageBox::NoIcon ? 0U : 1U);
        for (const Box& box : boxes) {
            EXPECT_EQ(std::tie(box.icon, box.title, box.text),
                      std::tie(row.box, row.title, row.text));
        }
    }
    // `says_yes` is false, so Escape answered the questions, and that must not start the game.
    EXPECT_EQ(starts, 0);
}

TEST_F(Flows, ThePlayerMayPlayAnywayAndAServersErrorIsShownLiterally) {
    publish();
    open_and_check();
    // The 30 line breaks make the log taller than its view, which the scrolling checks below rely
    // on.
    publish(1, {{"error", "<h1>Down</h1> &amp; out" + std::string(30, '\n') + "end"}});
    says_yes = true;
    play();
    EXPECT_EQ(boxes.at(0).default_button, "No");
    EXPECT_THAT(awaited(game_report), HasSubstr("--lang=en"));
    EXPECT_EQ(text_of("online"), "● Online");
    EXPECT_THAT(activity_log(), HasSubstr("❌ Update server error: <h1>Down</h1> &amp; out"));

    const QScrollBar* bar = find<QTextEdit>("log_text")->verticalScrollBar();
    // Without something to scroll, value and maximum would both be 0 and the next comparison would
    // prove nothing.
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Flows, AGameThatCannotStartIsReported) {
    watch_starts(winerror::BAD_EXE_FORMAT);
    publish();
    open_and_check();
    play();
    EXPECT_EQ(text_of("status"), "❌ Launch failed");
    EXPECT_EQ(boxes.at(0).text, "Failed to start the game: <b>refused</b>");
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(Flows, AFailedSelfUpdateNeverStandsInTheWayOfTheGame) {
    const std::pair<int, const char*> cases[] = {
        {winerror::VIRUS_INFECTED, "🛡 Windows blocked the launcher's update (antivirus)."},
        {winerror::ACCESS_DENIED,
         "⚠ The launcher's update failed: Could not start the launcher's installer "
         "(AccessDenied)."}};
    for (const auto& [refusal, line] : cases) {
        // Both rounds offer version 2.0, so what the launcher noted about the first attempt must
        // not influence the second.
        platform::try_remove_file(state_file);
        watch_starts(refusal);
        publish_launcher("2.0");
        open_and_check();
        EXPECT_THAT(
            activity_log(),
            HasSubstr(std::string("🧰 Launcher 2.0 is available, installing it...\n") + line));
        EXPECT_EQ(text_of("status"), "✅ Ready to play");
    }
}

TEST_F(Flows, TheSettingsDialogChecksAndAfterAskingRepairs) {
    publish();
    open_and_check();
    const auto choose = [&](const char* button) {
        // The dialog's loop runs within this call, so the captured references are still valid when
        // the action uses them.
        in_settings([&](QWidget& dialog) { click_button(dialog, button); });
        ASSERT_TRUE(until_idle());
    };
    // `says_yes` is still false, so this repair is declined although Yes is the default. The log's
    // end proves it: no repair line stands before the check's.
    choose("🛠 Repair Client");
    EXPECT_EQ(boxes.at(0).default_button, "Yes");
    choose("🔄 Check for Updates");
    says_yes = true;
    choose("🛠 Repair Client");
    EXPECT_THAT(
        activity_log(),
        EndsWith("5 files updated\n✅ The client is updated\n🛠 Repairing the client...\n"
                 "✅ The client is updated (every file checked)"));
}

TEST_F(Flows, ClosingDuringPlaysDownloadCancelsItAndAsksNothing) {
    watch_starts();
    says_yes = true;
    publish();
    open_and_check();
    // Copied before the game changes, as the cancelled update must leave version 1 in place.
    const Files before = game;
    // 100 bytes at 300 ms each take some 30 seconds, so the download is surely still running when
    // the window closes.
    game["/init.lua"] = std::string(100, 'x');
    publish(2);
    intercept_file("/init.lua", trickling(server, game["/init.lua"], 300ms));

    click(find("play_btn"));
    ASSERT_TRUE(until([&] { return find("progress_bar")->isVisible(); }));
    in_settings([&](QWidget& dialog) {
        std::vector<bool> enabled;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            enabled.push_back(button->isEnabled());
        }
        // Two of the four buttons are disabled while the update runs. Their order does not matter
        // here.
        EXPECT_THAT(enabled, testing::UnorderedElementsAre(true, false, false, true));
        click_button(dialog, "✅ Close");
    });
    click(find("win_btn_close"));
    QApplication::processEvents();

    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(boxes, IsEmpty());
    // `says_yes` is true, so a question asked in spite of the close would have been answered in
    // favour of starting.
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(installed(), before);
}

TEST_F(Flows, AnUpdateThatSucceedsAsTheWindowClosesStartsNoGame) {
    watch_starts();
    publish();
    open_and_check();
    // Writing the cache is the update's last step that a cancel can prevent. No event is handled
    // from the click to the close, so the update's end is still in the queue.
    platform::try_remove_file(client_dir / "launcher_files.json");
    // Qt's own `click` calls the slot directly, whereas the fixture's sends a mouse event.
    // `awaited` suits for the same reason: it polls the disk without running events, as `until`
    // would.
    find<QPushButton>("play_btn")->click();
    awaited(client_dir / "launcher_files.json");
    window->close();
    // Only now does the update's success reach the window, which is closed already.
    QApplication::processEvents();
    EXPECT_EQ(starts, 0);
}

TEST_F(Flows, AFailureInASlotIsReportedAndTheWindowLivesOn) {
    bool faulty = true;
    // Captures `faulty` by reference, so the same window can fail first and start the game later.
    host.start_process = [&](const platform::Command& command) {
        faulty ? throw std::logic_error("a fault") : platform::start_process(command);
    };
    publish();
    open_and_check();
    auto& application = dynamic_cast<Application&>(*QApplication::instance());
    // The handler points into `window`, so it is taken away again before the window can go.
    application.set_failure_handler(
        std::bind_front(&GamingLauncher::on_unexpected_error, &*window));
    // Also checks that the fault does not leave Play disabled, as `play` waits for the button to
    // be enabled.
    play();
    application.set_failure_handler(nullptr);

    EXPECT_EQ(text_of("status"), "❌ Unexpected error (see launcher.log)");
    EXPECT_THAT(activity_log(), EndsWith("❌ Unexpected error: a fault"));
    EXPECT_THAT(support_log(), ContainsRegex("GamingLauncher:\r\nstd::logic_error: a fault\r\n"));
    faulty = false;
    play();
    EXPECT_THAT(awaited(game_report), HasSubstr("--lang=en"));
}

}  // namespace
}  // namespace zunvex::test
