/*
 * Plays the user of a real launcher window: it opens the window, clicks, reads texts, and answers
 * dialogs. Waiting runs Qt's events between polls, as the window's work could not reach it
 * otherwise. Dialogs block the code that opened them, so a timer that keeps renewing itself looks
 * for them, records and answers message boxes, and hands the settings dialog to the action stored
 * by `in_settings`.
 */
#include "tests/support/with_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "window/settings_dialog.h"

namespace zunvex::test {

WithWindow::WithWindow() {
    watch_for_dialogs();
}

WithWindow::~WithWindow() = default;

void WithWindow::open() {
    // `emplace` destroys an earlier window before it builds the new one, so two never run side by
    // side.
    window.emplace(config, host).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
}

void WithWindow::open_and_check() {
    open();
    ASSERT_TRUE(until([&] { return find("online") != nullptr || find("offline") != nullptr; }));
}

void WithWindow::play() {
    click(find("play_btn"));
    ASSERT_TRUE(until_idle());
}

bool WithWindow::until(const std::function<bool()>& condition) {
    return eventually([&] {
        // `eventually` only sleeps between its polls, so queued signals, timers and paints have to
        // be delivered here.
        QApplication::processEvents();
        return condition();
    });
}

bool WithWindow::until_idle() {
    return until([&] { return find("play_btn")->isEnabled(); });
}

std::string WithWindow::text_of(const char* name) const {
    const QWidget* widget = find(name);
    return widget != nullptr ? widget->property("text").toString().toStdString()
                             : "<no such widget>";
}

std::string WithWindow::activity_log() const {
    return find<QTextEdit>("log_text")->toPlainText().toStdString();
}

std::string WithWindow::support_log() const {
    return content(launcher_dir / "launcher.log");
}

// Sent to the window and not to the widget, so that Qt decides who gets it.
void WithWindow::click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(top, widget->rect().center()));
}

void WithWindow::click_button(QWidget& within, const QString& text) {
    const auto buttons = within.findChildren<QPushButton*>();
    const auto found = std::ranges::find(buttons, text, &QPushButton::text);
    ASSERT_NE(found, buttons.end()) << text.toStdString();
    click(*found);
}

void WithWindow::pick_language(int row) {
    click(find("lang_pill"));
    const QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    click(menu->findChildren<QWidget*>("lang_name").at(row));
}

void WithWindow::in_settings(std::function<void(QWidget& dialog)> action) {
    // Stored before the click, because the click returns only after the dialog's own loop has
    // ended.
    _settings_action = std::move(action);
    click_button(*window, "⚙");
}

// A dialog runs its own event loop, so the player has to act from a timer.
void WithWindow::watch_for_dialogs() {
    QTimer::singleShot(10, &_watcher, [this] {
        // Renewed before anything is handled: an action may open a message box, whose nested loop
        // needs a timer that is already running.
        watch_for_dialogs();
        QWidget* dialog = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            answer(*box);
        } else if (qobject_cast<SettingsDialog*>(dialog) != nullptr && _settings_action) {
            // Emptied before the call, so that a timer firing while the action runs does not start
            // it again.
            std::exchange(_settings_action, nullptr)(*dialog);
        }
    });
}

void WithWindow::answer(QMessageBox& box) {
    // The box can still be the active one at the next tick, 10 ms later; the mark keeps it from
    // being recorded and answered twice.
    if (box.property("answered").toBool()) {
        return;
    }
    box.setProperty("answered", true);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    const QPushButton* preset = box.defaultButton();
    boxes.push_back({box.icon(), box.windowTitle().toStdString(), box.text().toStdString(),
                     preset != nullptr ? preset->text().toStdString() : ""});
    if (QAbstractButton* yes = box.button(QMessageBox::Yes); says_yes && yes != nullptr) {
        click(yes);
    } else {
        QTest::keyClick(&box, Qt::Key_Escape);
    }
}

}  // namespace zunvex::test
