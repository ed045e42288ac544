#include "platform/path.h"

#include <algorithm>

#include "platform/win32/api.h"

namespace zunvex::platform {

Path path_from_utf8(std::string_view text) {
    std::wstring wide = widen(text);
    std::ranges::replace(wide, L'/', L'\\');
    return wide;
}

std::string to_utf8(const Path& path) {
    return narrow(path.native());
}

}  // namespace zunvex::platform
