#include "platform/system.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/posix/errors.h"

namespace zunvex::platform {
namespace {

void move_descriptor(int descriptor, int target) {
    if (descriptor != target) {
        ::dup2(descriptor, target);
        ::close(descriptor);
    }
}

void send_errors_to(const Path& file) {
    // The temporary folder is shared with other users. O_EXCL opens nothing that exists already,
    // so neither a symbolic nor a hard link planted under this name is ever written through.
    ::unlink(file.c_str());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (descriptor < 0) {
        throw os_error(errno, file);
    }
    move_descriptor(descriptor, STDERR_FILENO);
    static char buffer[4096];
    std::setvbuf(stderr, buffer, _IOLBF, sizeof buffer);
}

void open_if_missing(int stream, int flags) {
    if (::fcntl(stream, F_GETFD) < 0) {
        move_descriptor(::open("/dev/null", flags), stream);
    }
}

}  // namespace

Path executable_path() {
    const Path self = "/proc/self/exe";
    std::error_code error;
    Path path = std::filesystem::read_symlink(self, error);
    if (error) {
        throw os_error(error.value(), self);
    }
    return path;
}

std::optional<std::string> environment_variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return value;
}

Path home_folder() {
    if (const auto home = environment_variable("HOME")) {
        return *home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr ? user->pw_dir : "";
}

std::optional<std::uint16_t> display_language_id() {
    return std::nullopt;
}

std::optional<InternetProxy> internet_proxy() {
    return std::nullopt;
}

void prepare_process(std::string_view /*app_user_model_id*/, std::string_view error_file_name) {
    send_errors_to(Path(environment_variable("TMPDIR").value_or("/tmp")) / error_file_name);
    open_if_missing(STDIN_FILENO, O_RDONLY);
    open_if_missing(STDOUT_FILENO, O_WRONLY);
}

}  // namespace zunvex::platform
