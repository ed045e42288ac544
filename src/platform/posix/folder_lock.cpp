#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zunvex::platform {

FolderLock::~FolderLock() {
    if (_handle != NONE) {
        ::close(static_cast<int>(_handle));
    }
}

bool FolderLock::try_lock(const Path& folder) {
    if (_handle == NONE) {
        _handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return ::flock(static_cast<int>(_handle), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace zunvex::platform
