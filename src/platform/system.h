#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/path.h"

/// What the system knows about this process and its user.
namespace zunvex::platform {

/// The running executable: absolute, with links and junctions resolved. Throws OsError.
Path executable_path();

/// The variable's value; none when it is unset or empty.
std::optional<std::string> environment_variable(const std::string& name);

/// The user's home (profile) folder; empty when the system knows of none.
Path home_folder();

/// The LANGID of the Windows display language; none on other systems.
std::optional<std::uint16_t> display_language_id();

/// The proxy of the Windows Internet settings, in the form Windows stores it.
struct InternetProxy {
    std::string server;  ///< "host:port", or per scheme: "http=host:port;https=host:port".
    std::string bypass;  ///< Host patterns joined by ";"; "<local>" is every name without a dot.
};

/// None when no proxy is switched on, and on other systems.
std::optional<InternetProxy> internet_proxy();

/// The first thing the program does. In this order it gives the process its taskbar identity,
/// sends standard error line by line to a fresh file in the user's temporary folder, opens a
/// missing standard input or output on the null device, and takes the current folder out of the
/// DLL search order. Throws OsError when the error file cannot be created.
void prepare_process(std::string_view app_user_model_id, std::string_view error_file_name);

}  // namespace zunvex::platform
