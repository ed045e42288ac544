#include "platform/system.h"

#include <fcntl.h>
#include <io.h>

#include <array>
#include <cstdio>

#include "platform/win32/api.h"

namespace zunvex::platform {
namespace {

constexpr const wchar_t* INTERNET_SETTINGS =
    LR"(Software\Microsoft\Windows\CurrentVersion\Internet Settings)";

std::string internet_setting(const wchar_t* name) {
    std::wstring value(LONGEST_PATH, L'\0');
    auto bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    const LSTATUS result = RegGetValueW(HKEY_CURRENT_USER, INTERNET_SETTINGS, name, RRF_RT_REG_SZ,
                                        nullptr, value.data(), &bytes);
    return result == ERROR_SUCCESS ? narrow(value.c_str()) : std::string();
}

void set_taskbar_identity(std::string_view id) {
    using Setter = HRESULT(WINAPI*)(PCWSTR);
    // shell32 stays loaded: it is what holds the identity.
    HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (shell == nullptr) {
        return;
    }
    if (FARPROC found = GetProcAddress(shell, "SetCurrentProcessExplicitAppUserModelID")) {
        reinterpret_cast<Setter>(reinterpret_cast<void (*)()>(found))(widen(id).c_str());
    }
}

Path in_temporary_folder(std::string_view name) {
    std::array<wchar_t, 1024> folder{};
    const std::wstring wide_name = widen(name);
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0) {
        throw os_error(GetLastError(), wide_name);
    }
    if (length + wide_name.size() >= folder.size()) {
        throw os_error(ERROR_FILENAME_EXCED_RANGE, wide_name);
    }
    return folder.data() + wide_name;
}

/// Points the C stream and the process's standard handle at the file, which is opened shared for
/// reading and writing. Returns false, with GetLastError set, when it cannot be opened.
bool reopen(std::FILE* stream, DWORD standard_handle, const wchar_t* name, const wchar_t* mode) {
    if (_wfreopen(name, mode, stream) == nullptr) {
        return false;
    }
    SetStdHandle(standard_handle, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
    return true;
}

void send_errors_to(const Path& file) {
    const std::wstring name = extended_path(file);
    if (!reopen(stderr, STD_ERROR_HANDLE, name.c_str(), L"w")) {
        throw os_error(GetLastError(), file);
    }
    // The C runtime of Windows takes "line-buffered" for "fully buffered". Only without a buffer
    // does every line reach the file at once.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
}

bool is_missing(DWORD standard_handle) {
    HANDLE handle = GetStdHandle(standard_handle);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

}  // namespace

Path executable_path() {
    std::wstring name(LONGEST_PATH, L'\0');
    if (GetModuleFileNameW(nullptr, name.data(), LONGEST_PATH) == 0) {
        throw os_error(GetLastError(), {});
    }
    Path started_as = name.c_str();
    const Handle file = open_for_query(extended_path(started_as));
    // Some drives, RAM disks among them, cannot name their files' final paths.
    if (!file || GetFinalPathNameByHandleW(file.get(), name.data(), LONGEST_PATH, 0) == 0) {
        return started_as;
    }
    // Back to the ordinary form, which is shown to the player and handed to the installer.
    constexpr std::wstring_view ON_A_SHARE = LR"(\\?\UNC\)";
    constexpr std::wstring_view ON_A_DRIVE = LR"(\\?\)";
    const std::wstring final_path = name.c_str();
    return final_path.starts_with(ON_A_SHARE) ? LR"(\\)" + final_path.substr(ON_A_SHARE.size())
                                              : final_path.substr(ON_A_DRIVE.size());
}

std::optional<std::string> environment_variable(const std::string& name) {
    constexpr DWORD LONGEST_VALUE = 32768;
    std::wstring value(LONGEST_VALUE, L'\0');
    value.resize(GetEnvironmentVariableW(widen(name).c_str(), value.data(), LONGEST_VALUE));
    return value.empty() ? std::nullopt : std::optional(narrow(value));
}

Path home_folder() {
    if (const auto profile = environment_variable("USERPROFILE")) {
        return path_from_utf8(*profile);
    }
    return path_from_utf8(environment_variable("HOMEDRIVE").value_or("") +
                          environment_variable("HOMEPATH").value_or(""));
}

std::optional<std::uint16_t> display_language_id() {
    return GetUserDefaultUILanguage();
}

std::optional<InternetProxy> internet_proxy() {
    DWORD enabled = 0;
    DWORD size = sizeof enabled;
    RegGetValueW(HKEY_CURRENT_USER, INTERNET_SETTINGS, L"ProxyEnable", RRF_RT_DWORD, nullptr,
                 &enabled, &size);
    InternetProxy proxy{internet_setting(L"ProxyServer"), internet_setting(L"ProxyOverride")};
    return enabled != 0 && !proxy.server.empty() ? std::optional(proxy) : std::nullopt;
}

void prepare_process(std::string_view app_user_model_id, std::string_view error_file_name) {
    // Asked first: the error file may take a missing stream's place in the C runtime's table.
    const bool input_missing = is_missing(STD_INPUT_HANDLE);
    const bool output_missing = is_missing(STD_OUTPUT_HANDLE);

    set_taskbar_identity(app_user_model_id);
    send_errors_to(in_temporary_folder(error_file_name));
    if (input_missing) {
        reopen(stdin, STD_INPUT_HANDLE, L"NUL:", L"r");
    }
    if (output_missing) {
        reopen(stdout, STD_OUTPUT_HANDLE, L"NUL:", L"w");
    }
    SetDllDirectoryW(L"");
}

}  // namespace zunvex::platform
