#include "platform/folder_lock.h"

#include "platform/win32/api.h"

namespace zunvex::platform {

FolderLock::~FolderLock() {
    if (_handle != NONE) {
        CloseHandle(reinterpret_cast<HANDLE>(_handle));
    }
}

bool FolderLock::try_lock(const Path& folder) {
    // Windows cannot lock a folder, so an empty file in it is held open for writing.
    const std::wstring name = extended_path(folder / L"launcher.lock");
    _handle = reinterpret_cast<std::intptr_t>(CreateFileW(name.c_str(), GENERIC_WRITE,
                                                          FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                                          FILE_ATTRIBUTE_HIDDEN, nullptr));
    return _handle != NONE || GetLastError() != ERROR_SHARING_VIOLATION;
}

}  // namespace zunvex::platform
