/*
 * Real child processes are started from a copy of the probe, and what they received is read from
 * the report they write. The other tests need no child: they check the text of a Windows command
 * line, the DLL search folder and environment variables.
 */
#include <gmock/gmock.h>

#include "tests/platform/with_probe.h"

namespace zunvex::test {
namespace {

using namespace platform;
using Process = WithProbe;

TEST_F(Process, AChildGetsItsExactArgumentsAndFolder) {
    // These are the hard cases for quoting: an empty argument, quotes, backslashes before a quote
    // or at the end, and characters that a shell would expand.
    const std::vector<std::string> arguments = {
        "--lang=pl", "",         "two words", R"(say "hi")",
        R"(a b\)",   R"(\\"\x)", "żółć",      "$HOME;%PATH%&"};
    const Path working_folder = folder / "katalog roboczy ąę";
    create_folders(working_folder);
    start_process({.program = program,
                   .arguments = arguments,
                   .folder = working_folder,
                   .attachment = Command::Attachment::Detached});

    // The probe reports its working folder first and then its arguments without the program name,
    // one per line.
    std::string expected = to_utf8(working_folder) + '\n';
    for (const std::string& argument : arguments) {
        expected += argument + '\n';
    }
    EXPECT_EQ(awaited(folder / "report"), expected);
}

TEST_F(Process, AFailedStartIsReported) {
    EXPECT_EQ(winerror_of([&] {
                  start_process({folder / "missing.exe", {}, folder.path()});
              }),
              winerror::FILE_NOT_FOUND);
    // Some ways of starting a program hand a file of unknown format to a shell. This one must fail
    // instead.
    put(folder / "text.exe", "echo no shell may run this");
    EXPECT_EQ(winerror_of([&] {
                  start_process({folder / "text.exe", {}, folder.path()});
              }),
              winerror::BAD_EXE_FORMAT);
}

TEST_F(Process, StandardErrorGoesLineByLineToAFreshFile) {
    const ScopedVariable posix_temp("TMPDIR", to_utf8(folder.path()));
    const ScopedVariable windows_temp("TMP", to_utf8(folder.path()));
    put(folder / "errors.txt", "from an earlier start\n");
    // The probe writes its report after the line to standard error, so errors.txt is complete once
    // the report has arrived.
    start_and_hold({"prepare"});
    // Windows may turn the line end into CR LF in text mode.
    EXPECT_THAT(content(folder / "errors.txt"), testing::AnyOf("żółć\n", "żółć\r\n"));
}

TEST(CommandLine, TheGameIsQuotedWhereNeededAndTheInstallersFolderNever) {
    EXPECT_EQ(windows_command_line({R"(C:\g\game.exe)", {"--lang=pt"}, {}}),
              R"(C:\g\game.exe --lang=pt)");
    EXPECT_EQ(windows_command_line({R"(C:\a b\game.exe)", {"--lang=pt"}, {}}),
              R"("C:\a b\game.exe" --lang=pt)");
    // Verbatim leaves the arguments untouched, so /D= keeps its blank without quotes, yet the
    // program itself is quoted even though it has no blank.
    EXPECT_EQ(windows_command_line(
                  {R"(C:\setup.exe)", {"/S", R"(/D=C:\a b)"}, {}, Command::Quoting::Verbatim}),
              R"("C:\setup.exe" /S /D=C:\a b)");
}

TEST(DllSearchFolder, IsReadClearedAndRestored) {
    const TempFolder folder;
    set_dll_search_folder(folder.path());
    const auto saved = dll_search_folder();
    EXPECT_TRUE(saved == folder.path());
    set_dll_search_folder(std::nullopt);
    EXPECT_FALSE(dll_search_folder());
    set_dll_search_folder(saved);
    EXPECT_TRUE(dll_search_folder() == folder.path());
    // The setting belongs to the whole process, so it is cleared for the tests that follow.
    set_dll_search_folder(std::nullopt);
}

TEST(Environment, ValuesAreUtf8AndEmptyCountsAsUnset) {
    const ScopedVariable set("ZUNVEX_SET", "Łukasz");
    const ScopedVariable empty("ZUNVEX_EMPTY", "");
    EXPECT_EQ(environment_variable("ZUNVEX_SET"), "Łukasz");
    EXPECT_EQ(environment_variable("ZUNVEX_EMPTY"), std::nullopt);
}

}  // namespace
}  // namespace zunvex::test
