#include "platform/failure.h"

namespace zunvex {
namespace {

const char* kind_of(std::optional<int> number) {
    switch (number.value_or(0)) {
        case winerror::FILE_NOT_FOUND:
        case winerror::PATH_NOT_FOUND:
            return "FileNotFound";
        case winerror::ACCESS_DENIED:
            return "AccessDenied";
        case winerror::SHARING_VIOLATION:
        case winerror::LOCK_VIOLATION:
            return "FileInUse";
        case winerror::DISK_FULL:
            return "DiskFull";
        case winerror::BAD_EXE_FORMAT:
            return "NotAProgram";
        case winerror::VIRUS_INFECTED:
        case winerror::VIRUS_DELETED:
            return "BlockedByAntivirus";
        default:
            return "SystemError";
    }
}

}  // namespace

OsError::OsError(std::optional<int> winerror, const std::string& message, Origin origin)
    : Failure(kind_of(winerror), message, nullptr, origin), _winerror(winerror) {}

bool OsError::is_in_use() const {
    return _winerror == winerror::SHARING_VIOLATION || _winerror == winerror::LOCK_VIOLATION;
}

bool OsError::is_permission_failure() const {
    return _winerror == winerror::ACCESS_DENIED || is_in_use();
}

std::string message_of(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace zunvex
