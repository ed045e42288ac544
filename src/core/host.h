#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"

namespace zunvex {

inline constexpr std::chrono::seconds TIMEOUT{30};

/// What the core takes from the build and from the machine. The launcher always uses real(); tests
/// change single members to reach what a real machine will not do on demand.
struct Host {
    static Host real();

    std::vector<std::string> public_keys;  ///< In hexadecimal.
    std::string root_certificates;         ///< In PEM.
    Path executable;
    std::chrono::milliseconds timeout;

    std::function<std::chrono::system_clock::time_point()> wall_clock;
    std::function<std::chrono::steady_clock::time_point()> monotonic_clock;
    std::function<void(std::chrono::milliseconds)> sleep;
    std::function<void(const platform::Command&)> start_process;
};

/// The running launcher executable, with links resolved.
Path packaged_exe();
/// The folder that holds it.
Path app_dir();

}  // namespace zunvex
