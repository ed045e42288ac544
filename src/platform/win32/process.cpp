#include "platform/process.h"

#include "platform/win32/api.h"

namespace zunvex::platform {

void start_process(const Command& command) {
    // The extended form only where it is needed: the child sees it as its own path.
    std::wstring program = full_path(command.program);
    if (program.size() >= MAX_PATH) {
        program = extended_path(command.program);
    }
    const std::wstring folder = full_path(command.folder);
    std::wstring command_line = widen(windows_command_line(command));
    const DWORD flags = command.attachment == Command::Attachment::Detached
                            ? DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP
                            : 0;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr,
                        /*bInheritHandles=*/FALSE, flags, nullptr, folder.c_str(), &startup,
                        &child)) {
        throw os_error(GetLastError(), command.program);
    }
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
}

std::optional<Path> dll_search_folder() {
    std::wstring folder(LONGEST_PATH, L'\0');
    if (GetDllDirectoryW(LONGEST_PATH, folder.data()) == 0 || folder.front() == L'\0') {
        return std::nullopt;
    }
    return Path(folder.c_str());
}

void set_dll_search_folder(const std::optional<Path>& folder) {
    SetDllDirectoryW(folder ? folder->c_str() : nullptr);
}

}  // namespace zunvex::platform
