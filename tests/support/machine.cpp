/*
 * Gives tests temporary folders, scoped environment variables, and ways to wait for files that
 * another process writes. The two classes undo in their destructors what their constructors did.
 * The waiting functions poll with a time limit and report a timeout through their result, so a
 * test fails by comparison instead of hanging.
 */
#include "tests/support/machine.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/system.h"

#ifdef _WIN32
#include "platform/win32/api.h"
#endif

namespace zunvex::test {
namespace {

void set_variable(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // A null value deletes the variable, whereas an empty text would be passed on as a value.
    SetEnvironmentVariableW(platform::widen(name).c_str(),
                            value ? platform::widen(*value).c_str() : nullptr);
#else
    value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
#endif
}

// Not std::filesystem::remove_all, which knows neither long paths nor "nul" on Windows.
void remove_tree(const Path& folder) {
    // Contents go first, since a folder can be removed only once it is empty.
    for (const platform::FolderEntry& entry : platform::list_folder(folder)) {
        if (entry.kind == platform::FolderEntry::Kind::Folder) {
            remove_tree(folder / entry.name);
        } else {
            platform::try_remove_file(folder / entry.name);
        }
    }
    platform::try_remove_folder(folder);
}

}  // namespace

TempFolder::TempFolder() {
    std::random_device random;
    // The random number keeps tests that run at the same time out of each other's folders.
    const std::string name = "zunvex Łukasz żółć " + std::to_string(random());
    _path = std::filesystem::temp_directory_path() / platform::path_from_utf8(name);
    platform::create_folders(_path);
}

TempFolder::~TempFolder() {
    remove_tree(_path);
}

// `_before` is read through `_name`, so `_name` must stay declared first.
ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value)
    : _name(std::move(name)), _before(platform::environment_variable(_name)) {
    set_variable(_name, value);
}

ScopedVariable::~ScopedVariable() {
    set_variable(_name, _before);
}

void put(const Path& file, std::string_view bytes) {
    platform::create_folders(file.parent_path());
    platform::write_file(file, bytes);
}

std::string content(const Path& file) {
    return platform::is_file(file) ? platform::read_file(file) : "<missing>";
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // A steady clock, so that setting the PC's time neither shortens nor prolongs the wait.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::string awaited(const Path& file) {
    // The result can be ignored: after a timeout `content` returns "<missing>", which the caller's
    // comparison then shows.
    eventually([&] { return platform::is_file(file); });
    return content(file);
}

}  // namespace zunvex::test
