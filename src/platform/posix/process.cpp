#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/posix/errors.h"

namespace zunvex::platform {
namespace {

std::optional<Path> remembered_dll_search_folder;

/// Carries the errno of a failed start to the parent. A successful exec closes it unwritten.
class ReportPipe {
public:
    explicit ReportPipe(const Path& program) {
        if (::pipe2(_ends, O_CLOEXEC) != 0) {
            throw os_error(errno, program);
        }
    }
    ~ReportPipe() {
        ::close(_ends[0]);
        if (_ends[1] >= 0) {
            ::close(_ends[1]);
        }
    }
    ReportPipe(const ReportPipe&) = delete;
    ReportPipe& operator=(const ReportPipe&) = delete;

    [[noreturn]] void fail_in_child() const {
        const int number = errno;
        [[maybe_unused]] const ssize_t written = ::write(_ends[1], &number, sizeof number);
        ::_exit(127);
    }

    /// 0 once the program runs.
    int wait_for_outcome() {
        ::close(_ends[1]);
        _ends[1] = -1;
        int number = 0;
        return TEMP_FAILURE_RETRY(::read(_ends[0], &number, sizeof number)) > 0 ? number : 0;
    }

private:
    int _ends[2] = {-1, -1};
};

// A downloaded file has no execute bit. When it cannot be given one, exec says so.
void make_executable(const Path& program) {
    struct stat info {};
    if (::stat(program.c_str(), &info) == 0 && (info.st_mode & S_IXUSR) == 0) {
        ::chmod(program.c_str(), (info.st_mode & 07777) | S_IXUSR);
    }
}

// The next three run between fork and exec, where only async-signal-safe calls are allowed.

void reset_signals() {
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int number = 1; number < NSIG; ++number) {
        ::signal(number, SIG_DFL);
    }
}

bool drop_descriptors(long descriptor_limit) {
    const int null_device = ::open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::dup2(null_device, stream) < 0) {
            return false;
        }
    }
    // Marked, not closed: the report pipe must live until the exec.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (int descriptor = 3; descriptor < descriptor_limit; ++descriptor) {
            ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        }
    }
    return true;
}

[[noreturn]] void run_in_grandchild(char* const* argv, const Path& folder, long descriptor_limit,
                                    const ReportPipe& report) {
    // The process in between ends at once, so init adopts the program and reaps it.
    const pid_t grandchild = ::setsid() < 0 ? -1 : ::fork();
    if (grandchild > 0) {
        ::_exit(0);
    }
    if (grandchild == 0 && ::chdir(folder.c_str()) == 0 && drop_descriptors(descriptor_limit)) {
        reset_signals();
        ::execv(argv[0], argv);
    }
    report.fail_in_child();
}

}  // namespace

void start_process(const Command& command) {
    make_executable(command.program);

    std::vector<std::string> arguments = command.arguments;
    arguments.insert(arguments.begin(), to_utf8(std::filesystem::absolute(command.program)));
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const long descriptor_limit = ::sysconf(_SC_OPEN_MAX);

    ReportPipe report(command.program);
    const pid_t child = ::fork();
    if (child < 0) {
        throw os_error(errno, command.program);
    }
    if (child == 0) {
        run_in_grandchild(argv.data(), command.folder, descriptor_limit, report);
    }
    TEMP_FAILURE_RETRY(::waitpid(child, nullptr, 0));
    if (const int number = report.wait_for_outcome()) {
        throw os_error(number, command.program);
    }
}

std::optional<Path> dll_search_folder() {
    return remembered_dll_search_folder;
}

void set_dll_search_folder(const std::optional<Path>& folder) {
    remembered_dll_search_folder = folder;
}

}  // namespace zunvex::platform
