/*
 * Starts the client while the process's own DLL search folder is cleared, and tries again while
 * its file is busy. The guard puts the folder back on success and on failure alike.
 */
#include "core/client_start.h"

#include "platform/failure.h"

namespace zunvex {
namespace {

constexpr int START_TRIES = 4;
constexpr std::chrono::milliseconds START_PAUSE{500};

bool is_busy(const OsError& error) {
    return error.winerror() == winerror::ACCESS_DENIED ||
           error.winerror() == winerror::SHARING_VIOLATION;
}

}  // namespace

_own_dll_search::_own_dll_search() : _saved(platform::dll_search_folder()) {
    // With no folder set there is nothing to clear, and nothing to restore later.
    if (_saved) {
        platform::set_dll_search_folder(std::nullopt);
    }
}

_own_dll_search::~_own_dll_search() {
    if (_saved) {
        platform::set_dll_search_folder(_saved);
    }
}

void start_client(const Host& host, const Path& exe, const Path& folder, std::string_view lang) {
    const platform::Command command{.program = exe,
                                    .arguments = {"--lang=" + std::string(lang)},
                                    .folder = folder,
                                    .attachment = platform::Command::Attachment::Detached};
    // Outside the loop, so that it covers every try and the pauses between them.
    const _own_dll_search guard;
    for (int tries = 1;; ++tries) {
        try {
            host.start_process(command);
            return;
        } catch (const OsError& error) {
            // Three pauses of 500 ms separate four tries; the fourth failure, or any other kind of
            // error, goes to the caller at once.
            if (!is_busy(error) || tries == START_TRIES) {
                throw;
            }
        }
        host.sleep(START_PAUSE);
    }
}

}  // namespace zunvex
