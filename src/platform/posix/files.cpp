#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/posix/errors.h"

namespace zunvex::platform {
namespace {

int open_flags(File::Mode mode) {
    if (mode == File::Mode::Read) {
        return O_RDONLY;
    }
    return O_WRONLY | O_CREAT | (mode == File::Mode::Append ? O_APPEND : O_TRUNC);
}

FileType type_of(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileType::Regular;
    }
    return S_ISDIR(mode) ? FileType::Folder : FileType::Other;
}

std::int64_t nanoseconds(const timespec& time) {
    constexpr std::int64_t PER_SECOND = 1'000'000'000;
    constexpr std::int64_t LIMIT = INT64_MAX / PER_SECOND - 1;
    return std::clamp<std::int64_t>(time.tv_sec, -LIMIT, LIMIT) * PER_SECOND + time.tv_nsec;
}

FolderEntry::Kind kind_of(const Path& folder, const dirent& entry) {
    if (entry.d_type == DT_DIR) {
        return FolderEntry::Kind::Folder;
    }
    if (entry.d_type == DT_REG || !is_folder(folder / entry.d_name)) {
        return FolderEntry::Kind::File;
    }
    return is_link(folder / entry.d_name) ? FolderEntry::Kind::LinkToFolder
                                          : FolderEntry::Kind::Folder;
}

}  // namespace

std::optional<FileStatus> try_status_of(const Path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileStatus{type_of(info.st_mode), info.st_size, nanoseconds(info.st_mtim)};
}

FileStatus status_of(const Path& path) {
    if (const auto found = try_status_of(path)) {
        return *found;
    }
    throw os_error(errno, path);
}

bool is_link(const Path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

void File::open(Mode mode) {
    // Without O_NONBLOCK, opening a named pipe would wait for its other end.
    const int descriptor = ::open(_path.c_str(), open_flags(mode) | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        throw os_error(errno, _path);
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        throw os_error(S_ISDIR(info.st_mode) ? EISDIR : EACCES, _path);
    }
    _handle = descriptor;
}

File::~File() {
    if (_handle != CLOSED) {
        ::close(static_cast<int>(_handle));
    }
}

std::size_t File::read(std::span<char> buffer) {
    const ssize_t count =
        TEMP_FAILURE_RETRY(::read(static_cast<int>(_handle), buffer.data(), buffer.size()));
    if (count < 0) {
        throw os_error(errno, _path);
    }
    return static_cast<std::size_t>(count);
}

void File::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(::write(static_cast<int>(_handle), bytes.data(), bytes.size()));
        if (count < 0) {
            throw os_error(errno, _path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::close() {
    if (::close(static_cast<int>(std::exchange(_handle, CLOSED))) != 0) {
        throw os_error(errno, _path);
    }
}

void create_folders(const Path& path) {
    std::error_code error;
    if (!is_folder(path) && !std::filesystem::create_directories(path, error) && !is_folder(path)) {
        throw os_error(error.value(), path);
    }
}

void rename(const Path& source, const Path& target) {
    if (::rename(source.c_str(), target.c_str()) != 0) {
        throw os_error(errno, target);
    }
}

bool try_remove_file(const Path& path) {
    return ::unlink(path.c_str()) == 0;
}

bool try_remove_folder(const Path& path) {
    return ::rmdir(path.c_str()) == 0;
}

std::vector<FolderEntry> list_folder(const Path& path) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(path.c_str()), &::closedir);
    if (!folder) {
        throw os_error(errno, path);
    }
    std::vector<FolderEntry> entries;
    while (true) {
        errno = 0;  // The only thing that tells the listing's end from its failure.
        const dirent* entry = ::readdir(folder.get());
        if (entry == nullptr && errno != 0) {
            throw os_error(errno, path);
        }
        if (entry == nullptr) {
            return entries;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            entries.push_back({name, kind_of(path, *entry)});
        }
    }
}

}  // namespace zunvex::platform
