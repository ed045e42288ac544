#include "platform/posix/errors.h"

#include <cerrno>
#include <system_error>

namespace zunvex::platform {
namespace {

std::optional<int> windows_number(int number) {
    switch (number) {
        case ENOENT:
            return winerror::FILE_NOT_FOUND;
        case ENOTDIR:
            return winerror::PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:  // Windows denies access to a folder that is treated as a file.
            return winerror::ACCESS_DENIED;
        case EBUSY:
        case ETXTBSY:
        case EWOULDBLOCK:  // Another process has a lease on the file.
            return winerror::SHARING_VIOLATION;
        case ENOSPC:
        case EDQUOT:
            return winerror::DISK_FULL;
        case ENOEXEC:
            return winerror::BAD_EXE_FORMAT;
        default:
            return std::nullopt;
    }
}

}  // namespace

OsError os_error(int number, const Path& path, Origin origin) {
    return {windows_number(number), std::generic_category().message(number) + ": " + to_utf8(path),
            origin};
}

}  // namespace zunvex::platform
