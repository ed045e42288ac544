/*
 * Behaviour that exists only on POSIX systems is checked with raw system calls around the platform
 * functions: what a started child inherits, how a busy program file is reported, and how links and
 * named pipes are treated.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/with_probe.h"

namespace zunvex::test {
namespace {

using namespace platform;
using Posix = WithProbe;

TEST_F(Posix, AChildHoldsNoDescriptorAndCannotBecomeAZombie) {
    int ends[2];
    // The pipe is made without O_CLOEXEC, so a plain fork and exec would pass it on to the child.
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
    start_and_hold();
    ::close(ends[1]);
    char byte = 0;
    // Zero means end of file, which needs every writing end closed. A copy in the child would give
    // -1 instead.
    EXPECT_EQ(::read(ends[0], &byte, 1), 0) << "the child keeps the pipe open";
    ::close(ends[0]);
    // With WNOHANG, a running child of ours would give 0; -1 means there is none to wait for.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the child is still ours";
}

TEST_F(Posix, AProgramThatIsBeingWrittenIsASharingViolation) {
    const File writer(program, File::Mode::Append);
    // The open writer makes the system refuse to execute the file.
    EXPECT_EQ(winerror_of([&] {
                  start_process({program, {}, folder.path()});
              }),
              winerror::SHARING_VIOLATION);
}

TEST_F(Posix, TheErrorFileIsNotOpenedThroughAPlantedLink) {
    const ScopedVariable temp("TMPDIR", to_utf8(folder.path()));
    put(folder / "victim", "precious");
    std::filesystem::create_symlink(folder / "victim", folder / "errors.txt");
    start_and_hold({"prepare"});
    EXPECT_EQ(content(folder / "victim"), "precious");
    EXPECT_EQ(content(folder / "errors.txt"), "żółć\n");
}

TEST_F(Posix, ANamedPipeIsRefusedInsteadOfWaitedFor) {
    // Opening a pipe nobody else has open would normally block forever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(read_file(folder / "pipe"), OsError);
    EXPECT_THROW(write_file(folder / "pipe", "x"), OsError);
}

}  // namespace
}  // namespace zunvex::test
