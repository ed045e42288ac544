#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/path.h"

namespace zunvex::platform {

struct Command {
    /// How the arguments are written on a Windows command line.
    enum class Quoting {
        CRuntime,  ///< So that the Microsoft C runtime reads them back unchanged.
        Verbatim,  ///< As they are, for a program that reads its own command line.
    };
    enum class Attachment {
        Default,
        Detached,  ///< No console, and a process group of its own.
    };

    Path program;
    std::vector<std::string> arguments;
    Path folder;  ///< The child's working folder.
    Quoting quoting = Quoting::CRuntime;
    Attachment attachment = Attachment::Default;
};

/// Starts the program without a shell and lets go of it: the child gets the environment but no
/// handle, and outlives this process. Throws OsError when the program could not be started.
void start_process(const Command& command);

/// The command line that the child gets on Windows.
std::string windows_command_line(const Command& command);

/// The folder that this process has added to its DLL search order, which its children inherit.
/// Only Windows acts on it; other systems just remember the value.
std::optional<Path> dll_search_folder();
/// None goes back to the standard search order.
void set_dll_search_folder(const std::optional<Path>& folder);

}  // namespace zunvex::platform
