#pragma once

#include <string>
#include <string_view>

namespace zunvex::net {

/// A JSON body as valid UTF-8. It is read in the character set that `content_type` names; without
/// one, as ISO-8859-1 for a type that contains "text", else as UTF-8, or as UTF-16 or UTF-32 when
/// its first bytes show that.
std::string body_text(std::string body, std::string_view content_type);

}  // namespace zunvex::net
