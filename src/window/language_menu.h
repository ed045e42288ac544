#pragma once

#include <QFrame>

#include <string>
#include <string_view>

namespace zunvex {

/// The popup under the language pill. It deletes itself when it closes.
class LanguageMenu : public QFrame {
    Q_OBJECT

public:
    LanguageMenu(QWidget* parent, std::string_view current);

Q_SIGNALS:
    /// Emitted after the menu has closed.
    void chosen(const std::string& code);

private:
    void choose(const std::string& code);
};

}  // namespace zunvex
