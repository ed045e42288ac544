// The child of the platform tests. It writes its working folder and its arguments, one per line,
// into "report" beside itself, and lives on for as long as a file "hold" stands there.
// With the one argument "prepare" it first prepares its process as the launcher does.

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

using namespace zunvex;

template <typename Char>
int probe(int argc, Char** argv) {
    const Path own_folder = platform::executable_path().parent_path();
    std::string report = platform::to_utf8(std::filesystem::current_path()) + '\n';
    for (int i = 1; i < argc; ++i) {
        report += platform::to_utf8(argv[i]) + '\n';
    }
    if (report.ends_with("\nprepare\n")) {
        platform::prepare_process("Zunvex.Probe", "errors.txt");
        std::fputs("żółć\n", stderr);
    }
    platform::write_file(own_folder / "draft", report);
    platform::rename(own_folder / "draft", own_folder / "report");
    while (platform::is_file(own_folder / "hold")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    return probe(argc, argv);
}
