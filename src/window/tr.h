#pragma once

#include <QString>

#include <string_view>

#include "i18n/i18n.h"
#include "platform/path.h"

/// The boundary between the UTF-8 below the window and the QString inside it.
namespace zunvex {

QString to_qt(std::string_view utf8);
QString path_to_qt(const Path& path);

/// The sentence of `key` in the current language.
///
/// Inside a QObject write zunvex::tr: a bare tr finds Qt's own, which would show the key. The
/// build refuses to link such a call.
QString tr(std::string_view key, const i18n::Params& params = {});

}  // namespace zunvex
