#pragma once

#include <map>
#include <string_view>

namespace zunvex::i18n {

/// One sentence, from language code to template. A template names its parameters in braces.
using Entry = std::map<std::string_view, std::string_view>;

/// Every sentence of the launcher's own, by text key. The five templates of a key have the same
/// placeholders and the same leading symbol.
extern const std::map<std::string_view, Entry> TEXTS;

}  // namespace zunvex::i18n
