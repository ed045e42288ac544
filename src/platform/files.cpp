#include "platform/files.h"

#include <chrono>
#include <thread>

namespace zunvex::platform {
namespace {

constexpr std::chrono::milliseconds LONGEST_HOLD{1500};
constexpr std::chrono::milliseconds HOLD_POLL_INTERVAL{20};

}  // namespace

void outlast_hold(const std::function<void()>& action, bool (OsError::*looks_held)() const) {
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_HOLD;
    while (true) {
        try {
            return action();
        } catch (const OsError& error) {
            if (!(error.*looks_held)() || std::chrono::steady_clock::now() >= deadline) {
                throw;
            }
        }
        std::this_thread::sleep_for(HOLD_POLL_INTERVAL);
    }
}

File::File(Path path, Mode mode) : _path(std::move(path)) {
    outlast_hold([&] { open(mode); });
}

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
