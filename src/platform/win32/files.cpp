#include "platform/files.h"

#include <algorithm>
#include <utility>

#include "platform/win32/api.h"

namespace zunvex::platform {
namespace {

constexpr std::size_t LARGEST_TRANSFER = 1 << 30;

struct FindCloser {
    void operator()(HANDLE search) const { FindClose(search); }
};
using Search = std::unique_ptr<void, FindCloser>;

Search find_first(const std::wstring& pattern, WIN32_FIND_DATAW& found) {
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    return Search(search == INVALID_HANDLE_VALUE ? nullptr : search);
}

// Symbolic links and junctions stand for another name. Other reparse points, such as the
// placeholders of a cloud drive, are ordinary files and folders. One that does not say what it is
// gets the caution due to a link.
bool is_link(const WIN32_FIND_DATAW& found) {
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (found.dwReserved0 == 0 || IsReparseTagNameSurrogate(found.dwReserved0));
}

FolderEntry::Kind kind_of(const WIN32_FIND_DATAW& found) {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return FolderEntry::Kind::File;
    }
    // On the way through a folder "a.", which other systems can create, Windows enters "a".
    const std::wstring_view name = found.cFileName;
    const bool leads_elsewhere = is_link(found) || name.ends_with(L'.') || name.ends_with(L' ');
    return leads_elsewhere ? FolderEntry::Kind::LinkToFolder : FolderEntry::Kind::Folder;
}

std::int64_t join(DWORD high, DWORD low) {
    return static_cast<std::int64_t>((std::uint64_t{high} << 32 | low) & INT64_MAX);
}

std::int64_t nanoseconds(const FILETIME& time) {
    constexpr std::int64_t TICKS_FROM_1601_TO_1970 = 116'444'736'000'000'000;
    constexpr std::int64_t PER_TICK = 100;
    constexpr std::int64_t LIMIT = INT64_MAX / PER_TICK;
    const std::int64_t ticks = join(time.dwHighDateTime, time.dwLowDateTime);
    return std::clamp(ticks - TICKS_FROM_1601_TO_1970, -LIMIT, LIMIT) * PER_TICK;
}

template <typename Information>
FileStatus status_from(const Information& info) {
    const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return {folder ? FileType::Folder : FileType::Regular,
            join(info.nFileSizeHigh, info.nFileSizeLow), nanoseconds(info.ftLastWriteTime)};
}

/// Returns the Windows error number.
DWORD query_status(const Path& path, FileStatus& result) {
    const std::wstring name = extended_path(path);
    WIN32_FILE_ATTRIBUTE_DATA own;
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &own)) {
        return GetLastError();
    }
    result = status_from(own);
    // Only a link has to be opened: the quick query above describes the link itself.
    if ((own.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        const Handle target = open_for_query(name);
        BY_HANDLE_FILE_INFORMATION followed;
        if (!target || !GetFileInformationByHandle(target.get(), &followed)) {
            return GetLastError();
        }
        result = status_from(followed);
    }
    return ERROR_SUCCESS;
}

HANDLE open_file(const std::wstring& name, File::Mode mode) {
    if (mode == File::Mode::Read) {
        return CreateFileW(name.c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    }
    if (mode == File::Mode::Append) {
        return CreateFileW(name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    return CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE as_handle(std::intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}

}  // namespace

std::optional<FileStatus> try_status_of(const Path& path) {
    FileStatus result{};
    return query_status(path, result) == ERROR_SUCCESS ? std::optional(result) : std::nullopt;
}

FileStatus status_of(const Path& path) {
    FileStatus result{};
    if (const DWORD error = query_status(path, result)) {
        throw os_error(error, path);
    }
    return result;
}

bool is_link(const Path& path) {
    WIN32_FIND_DATAW found{};
    return find_first(extended_path(path), found) && is_link(found);
}

void File::open(Mode mode) {
    const std::wstring name = extended_path(_path);
    HANDLE handle = open_file(name, mode);
    if (handle == INVALID_HANDLE_VALUE) {
        throw os_error(GetLastError(), _path);
    }
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        throw os_error(ERROR_ACCESS_DENIED, _path);
    }
    _handle = reinterpret_cast<std::intptr_t>(handle);
}

File::~File() {
    if (_handle != CLOSED) {
        CloseHandle(as_handle(_handle));
    }
}

std::size_t File::read(std::span<char> buffer) {
    const auto wanted = static_cast<DWORD>(std::min(buffer.size(), LARGEST_TRANSFER));
    DWORD count = 0;
    if (!ReadFile(as_handle(_handle), buffer.data(), wanted, &count, nullptr)) {
        throw os_error(GetLastError(), _path);
    }
    return count;
}

void File::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto wanted = static_cast<DWORD>(std::min(bytes.size(), LARGEST_TRANSFER));
        DWORD count = 0;
        if (!WriteFile(as_handle(_handle), bytes.data(), wanted, &count, nullptr)) {
            throw os_error(GetLastError(), _path);
        }
        bytes.remove_prefix(count);
    }
}

void File::close() {
    if (!CloseHandle(as_handle(std::exchange(_handle, CLOSED)))) {
        throw os_error(GetLastError(), _path);
    }
}

void create_folders(const Path& path) {
    if (is_folder(path)) {
        return;
    }
    if (path.has_relative_path() && path.has_parent_path()) {
        create_folders(path.parent_path());
    }
    const std::wstring name = extended_path(path);
    if (!CreateDirectoryW(name.c_str(), nullptr)) {
        const DWORD error = GetLastError();
        if (!is_folder(path)) {  // Another thread may have been quicker.
            throw os_error(error, path);
        }
    }
}

void rename(const Path& source, const Path& target) {
    const std::wstring from = extended_path(source);
    const std::wstring to = extended_path(target);
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        throw os_error(error, error == ERROR_SHARING_VIOLATION ? source : target);
    }
}

bool try_remove_file(const Path& path) {
    return DeleteFileW(extended_path(path).c_str()) != 0;
}

bool try_remove_folder(const Path& path) {
    // RemoveDirectoryW would remove a junction whatever lies behind it.
    return !is_link(path) && RemoveDirectoryW(extended_path(path).c_str()) != 0;
}

std::vector<FolderEntry> list_folder(const Path& path) {
    const std::wstring pattern = extended_path(path / L"*");
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const Search search = find_first(pattern, found);
    for (bool more = search != nullptr; more; more = FindNextFileW(search.get(), &found) != 0) {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") {
            entries.push_back({name, kind_of(found)});
        }
    }
    // The empty root of a drive has no "." and so matches no file at all.
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES && error != ERROR_FILE_NOT_FOUND) {
        throw os_error(error, path);
    }
    return entries;
}

}  // namespace zunvex::platform
