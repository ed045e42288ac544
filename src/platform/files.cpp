#include "platform/files.h"

namespace zunvex::platform {

bool is_file(const Path& path) {
    const auto found = try_status_of(path);
    return found && found->type == FileType::Regular;
}

bool is_folder(const Path& path) {
    const auto found = try_status_of(path);
    return found && found->type == FileType::Folder;
}

std::string read_file(const Path& path) {
    File file(path, File::Mode::Read);
    // One spare byte lets the read that finds the end do so without growing the text.
    std::string bytes(static_cast<std::size_t>(status_of(path).size) + 1, '\0');
    std::size_t filled = 0;
    while (const std::size_t count = file.read(std::span(bytes).subspan(filled))) {
        filled += count;
        if (filled == bytes.size()) {
            bytes.resize(filled * 2);
        }
    }
    bytes.resize(filled);
    return bytes;
}

void write_file(const Path& path, std::string_view bytes, File::Mode mode) {
    File file(path, mode);
    file.write(bytes);
    file.close();
}

}  // namespace zunvex::platform
