#pragma once

#include <cstdint>

#include "platform/path.h"

namespace zunvex::platform {

/// Lets processes take turns with a folder. It is advisory, no child inherits it, and the system
/// releases it when its holder dies.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False while somebody else holds the lock. Where the folder cannot be locked at all, there is
    /// no turn to wait for and the result is true. Not to be called again after true.
    bool try_lock(const Path& folder);

private:
    static constexpr std::intptr_t NONE = -1;

    std::intptr_t _handle = NONE;
};

}  // namespace zunvex::platform
