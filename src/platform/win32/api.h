#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/path.h"

/// What every use of the Windows API needs: UTF-16, long paths, errors and handles.
namespace zunvex::platform {

/// The longest path that Windows knows, in wide characters.
inline constexpr DWORD LONGEST_PATH = 32768;

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

/// `path` made absolute, with its last name exactly as given.
std::wstring full_path(const Path& path);
/// The "\\?\" form of `path`. It has no limit of 260 characters, and in it a name such as "nul" is
/// a file like any other.
std::wstring extended_path(const Path& path);

OsError os_error(DWORD number, const Path& path, Origin origin = Origin::here());

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

/// Opens a file or folder, following links, to ask about it. Null on failure (see GetLastError).
Handle open_for_query(const std::wstring& extended);

}  // namespace zunvex::platform
