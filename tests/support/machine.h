#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/failure.h"
#include "platform/files.h"

/// Fixtures that need nothing but the platform layer, and so serve on Windows too.
namespace zunvex::test {

/// A fresh folder, removed with all it holds. Its name has blanks and letters outside ASCII, so
/// every test shows that such paths work.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& path() const { return _path; }
    Path operator/(std::string_view name) const { return _path / platform::path_from_utf8(name); }

private:
    Path _path;
};

/// Sets an environment variable, or unsets it, for a scope.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string _name;
    std::optional<std::string> _before;
};

/// Writes the file, creating its folders.
void put(const Path& file, std::string_view bytes);
/// The file's bytes, or "<missing>".
std::string content(const Path& file);

/// Polls until `condition` holds. It gives up only after far longer than any machine needs.
bool eventually(const std::function<bool()>& condition);
/// The content of a file that another process is about to write.
std::string awaited(const Path& file);

/// The `Expected` that `action` throws, if it does.
template <typename Expected, typename Action>
std::optional<Expected> thrown(const Action& action) {
    try {
        action();
    } catch (const Expected& failure) {
        return failure;
    }
    return std::nullopt;
}

/// The Windows number of the OsError that `action` throws.
template <typename Action>
std::optional<int> winerror_of(const Action& action) {
    const auto error = thrown<OsError>(action);
    return error ? error->winerror() : std::nullopt;
}

}  // namespace zunvex::test
