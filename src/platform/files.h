#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/path.h"

/// Files and folders. Every function takes paths of any length and never opens a device.
/// Those named try_ report failure through their result; all others throw OsError.
namespace zunvex::platform {

enum class FileType { Regular, Folder, Other };

struct FileStatus {
    FileType type;
    std::int64_t size;
    std::int64_t modified_ns;  ///< Since 1970-01-01 UTC.
};

/// Both follow links.
FileStatus status_of(const Path& path);
std::optional<FileStatus> try_status_of(const Path& path);

/// Both follow links; false also when the status cannot be read.
bool is_file(const Path& path);
bool is_folder(const Path& path);
/// True for a symbolic link and for a junction.
bool is_link(const Path& path);

/// Virus scanners, indexers and backup programs open files for a moment. This repeats `action`, for
/// up to 1.5 s, while the OsError that it throws looks like such a hold.
void outlast_hold(const std::function<void()>& action,
                  bool (OsError::*looks_held)() const = &OsError::is_in_use);

/// An open regular file, without any buffering of its own. Child processes never inherit it.
class File {
public:
    enum class Mode { Read, Overwrite, Append };

    /// The writing modes create a missing file. Anything but a regular file is refused, so no read
    /// or write can block for ever. Outlasts a brief hold by another program.
    File(Path path, Mode mode);
    /// Closes without reporting a failure: whoever wrote must call close().
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// How many bytes were placed at the start of `buffer`; 0 at the end of the file.
    std::size_t read(std::span<char> buffer);
    /// Writes all of `bytes`, or throws.
    void write(std::string_view bytes);
    /// Some file systems report a failed write only here.
    void close();

private:
    static constexpr std::intptr_t CLOSED = -1;

    void open(Mode mode);

    Path _path;
    std::intptr_t _handle = CLOSED;
};

std::string read_file(const Path& path);
void write_file(const Path& path, std::string_view bytes, File::Mode mode = File::Mode::Overwrite);

/// Creates the folder and its missing parents. One that exists already is fine.
void create_folders(const Path& path);
/// Renames in one step, replacing an existing file at `target`. A failure names `source` when that
/// is in use, else `target`: Windows reports a target that is in use as access denied.
void rename(const Path& source, const Path& target);
/// Never removes a folder.
bool try_remove_file(const Path& path);
/// Removes the folder only when it is empty.
bool try_remove_folder(const Path& path);

struct FolderEntry {
    /// Whatever is neither a folder nor a link to one counts as a file.
    enum class Kind { File, Folder, LinkToFolder };

    Path name;
    Kind kind;
};

/// The folder's entries without "." and "..", in the system's order.
std::vector<FolderEntry> list_folder(const Path& path);

}  // namespace zunvex::platform
