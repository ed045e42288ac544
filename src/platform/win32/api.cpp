#include "platform/win32/api.h"

#include <array>

namespace zunvex::platform {
namespace {

std::wstring resolved(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(),
                                      nullptr)) >= full.size()) {
        full.resize(length + 1);
    }
    full.resize(length);
    return length == 0 ? path : full;
}

std::string system_message(DWORD number) {
    std::array<wchar_t, 1024> buffer{};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, number,
                       0, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
    std::string message = narrow({buffer.data(), length});
    message.erase(message.find_last_not_of(". \r\n") + 1);
    return message;
}

}  // namespace

std::wstring widen(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    const int size = static_cast<int>(utf8.size());
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
    return wide;
}

std::string narrow(std::wstring_view utf16) {
    std::string text(utf16.size() * 3, '\0');
    text.resize(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                    text.data(), static_cast<int>(text.size()), nullptr, nullptr));
    return text;
}

std::wstring full_path(const Path& path) {
    const std::wstring& text = path.native();
    const std::size_t name_start = text.find_last_of(L"\\/:") + 1;
    const std::wstring name = text.substr(name_start);
    if (name.empty() || name == L"." || name == L"..") {
        return resolved(text);
    }
    // Only the folder is resolved: given the last name, Windows would turn "nul" into the device.
    return resolved(text.substr(0, name_start) + L".\\") + name;
}

std::wstring extended_path(const Path& path) {
    std::wstring full = full_path(path);
    if (full.starts_with(LR"(\\?\)")) {
        return full;
    }
    return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

OsError os_error(DWORD number, const Path& path, Origin origin) {
    return {static_cast<int>(number),
            system_message(number) + " (error " + std::to_string(number) + "): " + to_utf8(path),
            origin};
}

Handle open_for_query(const std::wstring& extended) {
    HANDLE handle = CreateFileW(extended.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace zunvex::platform
