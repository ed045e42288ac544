#include "platform/path.h"

namespace zunvex::platform {

Path path_from_utf8(std::string_view text) {
    return text;
}

std::string to_utf8(const Path& path) {
    return path.native();
}

}  // namespace zunvex::platform
