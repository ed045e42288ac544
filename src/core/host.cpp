/*
 * Fills in the real machine's side of what the core depends on: built-in keys and certificates,
 * clocks, sleeping and starting processes. Core code reaches these through the Host it was given.
 */
#include "core/host.h"

#include <thread>

#include "core/build_settings.h"
#include "platform/system.h"

namespace zunvex {

Host Host::real() {
    std::string roots;
    for (const std::string_view certificate : ROOT_CERTIFICATES) {
        // The line break keeps the end of one PEM block apart from the start of the next.
        roots.append(certificate).append("\n");
    }
    return {
        .public_keys = {UPDATE_PUBLIC_KEYS.begin(), UPDATE_PUBLIC_KEYS.end()},
        .root_certificates = std::move(roots),
        .executable = packaged_exe(),
        .timeout = TIMEOUT,
        .wall_clock = std::chrono::system_clock::now,
        .monotonic_clock = std::chrono::steady_clock::now,
        .sleep = [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); },
        .start_process = platform::start_process,
    };
}

Path packaged_exe() {
    return platform::executable_path();
}

Path app_dir() {
    return packaged_exe().parent_path();
}

}  // namespace zunvex
