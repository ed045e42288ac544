#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace zunvex {

/// The place in the source where a failure was raised.
struct Origin {
    const char* file;
    int line;

    /// As a default argument this names the caller's line.
    static constexpr Origin here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

/// The base of every failure that the launcher raises itself.
///
/// A failure never changes once it is constructed. It is stored and handed to other threads as a
/// std::exception_ptr, which keeps its full type.
class Failure : public std::runtime_error {
public:
    Failure(const char* kind, const std::string& message, std::exception_ptr cause, Origin origin)
        : std::runtime_error(message), _kind(kind), _cause(std::move(cause)), _origin(origin) {}

    /// One fixed word for this sort of failure; never a message, a path or an address.
    const char* kind() const { return _kind; }
    /// The failure that this one was explicitly raised from, or null.
    const std::exception_ptr& cause() const { return _cause; }
    /// The failure that was being handled when this one was raised, or null.
    const std::exception_ptr& context() const { return _context; }
    Origin origin() const { return _origin; }

private:
    const char* _kind;
    std::exception_ptr _cause;
    std::exception_ptr _context = std::current_exception();
    Origin _origin;
};

/// The Windows error numbers that the launcher tells apart. Other systems map theirs onto these.
namespace winerror {
inline constexpr int FILE_NOT_FOUND = 2;
inline constexpr int PATH_NOT_FOUND = 3;
inline constexpr int ACCESS_DENIED = 5;
inline constexpr int SHARING_VIOLATION = 32;
inline constexpr int LOCK_VIOLATION = 33;
inline constexpr int DISK_FULL = 112;
inline constexpr int BAD_EXE_FORMAT = 193;
inline constexpr int VIRUS_INFECTED = 225;
inline constexpr int VIRUS_DELETED = 226;
}  // namespace winerror

/// A failed call to the operating system. Its message is the system's own and names the path.
class OsError : public Failure {
public:
    OsError(std::optional<int> winerror, const std::string& message,
            Origin origin = Origin::here());

    /// None when the system's error has no counterpart on Windows.
    std::optional<int> winerror() const { return _winerror; }
    /// Another program has the file open and does not share it.
    bool is_in_use() const;
    /// The file is protected, or another program holds it.
    bool is_permission_failure() const;

private:
    std::optional<int> _winerror;
};

/// The message of any exception; `failure` must not be null.
std::string message_of(const std::exception_ptr& failure);

}  // namespace zunvex
