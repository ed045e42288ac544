#pragma once

namespace zunvex {

/// For the main window and the settings dialog. It selects widgets by their object names.
extern const char* const WINDOW_STYLE;
extern const char* const LANGUAGE_MENU_STYLE;

}  // namespace zunvex
