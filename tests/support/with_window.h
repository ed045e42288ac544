#pragma once

#include <QAbstractButton>
#include <QMessageBox>

#include "tests/support/world.h"
#include "window/gaming_launcher.h"

namespace zunvex::test {

/// The real window over the real core, used as a player would: through mouse and keyboard.
class WithWindow : public World {
protected:
    struct Box {
        QMessageBox::Icon icon;
        std::string title;
        std::string text;
        std::string default_button;
    };

    WithWindow();
    ~WithWindow() override;

    /// Starts the launcher, ending an earlier one.
    void open();
    /// The same, and waits for the first check to end.
    void open_and_check();
    /// Presses Play and waits for its update to end.
    void play();
    /// Lets the window run until `condition` holds.
    static bool until(const std::function<bool()>& condition);
    bool until_idle();

    template <typename Widget = QWidget>
    Widget* find(const char* name) const {
        return window->findChild<Widget*>(name);
    }
    std::string text_of(const char* name) const;
    std::string activity_log() const;
    std::string support_log() const;

    static void click(QWidget* widget);
    static void click_button(QWidget& within, const QString& text);
    void pick_language(int row);
    /// Opens the settings dialog, in which the player does `action`.
    void in_settings(std::function<void(QWidget& dialog)> action);

    std::optional<GamingLauncher> window;
    /// Every message box that appeared. The player answers it with Yes if `says_yes` and there is
    /// such a button, else with Escape.
    std::vector<Box> boxes;
    bool says_yes = false;

private:
    void watch_for_dialogs();
    void answer(QMessageBox& box);

    QObject _watcher;
    std::function<void(QWidget&)> _settings_action;
};

}  // namespace zunvex::test
