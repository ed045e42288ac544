/*
 * Windows rules that have no POSIX counterpart are checked against the real system: running
 * programs that cannot be overwritten, files held open by others, junctions, extended paths and
 * the registry. The held files are simulated with handles opened in this process under chosen
 * sharing modes. The registry test redirects HKEY_CURRENT_USER for as long as its fixture lives.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/replace.h"
#include "platform/win32/api.h"
#include "tests/platform/with_probe.h"

namespace zunvex::test {
namespace {

using namespace platform;
using Win32 = WithProbe;

TEST_F(Win32, ARunningProgramCannotBeOverwrittenButCanBeMovedAside) {
    start_and_hold();
    put(folder / "new", "new version");
    // Windows keeps the file of a running program from being replaced or deleted, but lets it be
    // renamed, which is what an update can build on.
    EXPECT_EQ(winerror_of([&] { platform::rename(folder / "new", program); }),
              winerror::ACCESS_DENIED);
    EXPECT_NO_THROW(platform::rename(program, folder / "aside"));
}

TEST_F(Win32, ReplaceUpdatesARunningProgram) {
    const std::string old_version = content(program);
    start_and_hold();
    put(folder / "new", "new version");
    int renames = 0;
    _replace(folder / "new", program, [&](const Path& source, const Path& target) {
        ++renames;
        platform::rename(source, target);
    });
    // Three calls are one refused overwrite, one move of the old program aside and one move of the
    // new one into its place. More would mean repeated attempts.
    EXPECT_EQ(renames, 3) << "a running program will not let go, and is not waited for";

    EXPECT_EQ(content(program), "new version");
    // The old content is compared as well, so a file with a fitting name but other bytes does not
    // count.
    const auto is_moved_aside = [&](const FolderEntry& entry) {
        const std::string name = to_utf8(entry.name);
        return name.starts_with("gra główna.exe.") && name.ends_with(".old") &&
               content(folder / name) == old_version;
    };
    EXPECT_EQ(std::ranges::count_if(list_folder(folder.path()), is_moved_aside), 1);
}

/// Another program's handle, which allows only what `sharing` names.
Handle hold(const Path& file, DWORD sharing = FILE_SHARE_READ) {
    // A sharing mode left out here makes Windows refuse that access to others, even within this
    // process.
    HANDLE handle = CreateFileW(extended_path(file).c_str(), GENERIC_READ, sharing, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE);
    return Handle(handle);
}

TEST(Win32Holds, ABriefOneFailsNothingAndALastingOneIsNamed) {
    const TempFolder folder;
    const Path file = folder / "file";
    const Path part = folder / "file.part";
    const auto install = [&] { _replace(part, file); };
    const auto save = [&] { save_file(file, "new"); };
    const auto copy = [&] { write_file(file, read_file(part)); };
    // Each row names an action, the file held during it and what the holder still allows. For
    // file.tmp only deletion is withheld, so it can be written but not renamed. In the last row
    // nothing is shared, so even reading fails.
    const std::tuple<std::function<void()>, Path, DWORD> cases[] = {
        {install, file, FILE_SHARE_READ},
        {install, part, FILE_SHARE_READ},
        {save, file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
        {save, folder / "file.tmp", FILE_SHARE_READ | FILE_SHARE_WRITE},
        {copy, file, FILE_SHARE_READ},
        {copy, part, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const auto& [action, held, sharing] = row;
        // The held file is created first because file.tmp may not exist. When it is file or
        // file.part, the next two lines give it its proper content. All three writes must come
        // before hold, which would block them.
        put(held, "");
        put(file, "old");
        put(part, "new");
        Handle handle = hold(held, sharing);
        const auto error = thrown<OsError>(action);
        // The message must end with the file that is held, not with the other file of the action.
        EXPECT_THAT(error ? error->what() : "", testing::EndsWith(to_utf8(held)));
        EXPECT_EQ(content(file), "old");

        // The handle is released after one second, while the action below is already retrying. The
        // thread is declared after the handle, so it is joined before the handle is destroyed.
        const std::jthread other_program([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            handle.reset();
        });
        EXPECT_NO_THROW(action());
        EXPECT_EQ(content(file), "new");
    }
}

// Wine cannot make a junction, but it shows a Unix link to a folder as one. The script that runs
// these tests prepares such a link; on Windows, "mklink /J" does.
TEST(Win32Links, AJunctionIsALinkAndIsNotRemovedAsAFolder) {
    const Path folder = executable_path().parent_path() / "links";
    EXPECT_TRUE(is_link(folder / "junction"));
    EXPECT_TRUE(is_folder(folder / "junction"));
    // A junction counts as both folder and link, so code that removes folders has to meet a
    // refusal here.
    EXPECT_FALSE(try_remove_folder(folder / "junction"));
    const std::vector<FolderEntry> entries = list_folder(folder);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries.front().kind, FolderEntry::Kind::LinkToFolder);
}

TEST(Win32Links, AFolderThatPathsTakeForItsNeighbourCountsAsALink) {
    const TempFolder folder;
    // Ordinary Windows paths drop a trailing dot, so "things." would lead to "things". Listing it
    // as a link marks it as a name not to be followed, while removal still reaches the real
    // folder.
    create_folders(folder / "things.");
    EXPECT_EQ(list_folder(folder.path()).at(0).kind, FolderEntry::Kind::LinkToFolder);
    EXPECT_TRUE(try_remove_folder(folder / "things."));
}

TEST(Win32Paths, TheExtendedFormIsAbsoluteAndNormalised) {
    // Windows does not interpret extended paths, so slashes and ".." must be resolved beforehand.
    // "nul" stays a plain name.
    EXPECT_EQ(extended_path(LR"(C:/a/b/../nul)"), LR"(\\?\C:\a\nul)");
    EXPECT_EQ(extended_path(LR"(\\server\share\a)"), LR"(\\?\UNC\server\share\a)");
    EXPECT_EQ(extended_path(LR"(\\?\C:\a\b)"), LR"(\\?\C:\a\b)");
    EXPECT_EQ(extended_path("a"), extended_path(std::filesystem::current_path() / "a"));
}

/// Gives this process an empty HKEY_CURRENT_USER, so that the user's own settings stay untouched.
class Win32Registry : public testing::Test {
protected:
    Win32Registry() {
        // The scratch key has to be created before the override, while HKEY_CURRENT_USER still
        // means the real one.
        RegCreateKeyW(HKEY_CURRENT_USER, SCRATCH, &_scratch);
        RegOverridePredefKey(HKEY_CURRENT_USER, _scratch);
    }
    ~Win32Registry() override {
        // The override is lifted first; otherwise the deletion would look for the scratch key
        // inside itself.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(_scratch);
        RegDeleteTreeW(HKEY_CURRENT_USER, SCRATCH);
    }

    // The size is in bytes and for strings includes the terminating zero, as sizeof of a literal
    // does.
    static void set(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        RegSetKeyValueW(HKEY_CURRENT_USER,
                        LR"(Software\Microsoft\Windows\CurrentVersion\Internet Settings)", name,
                        type, data, size);
    }

private:
    static constexpr const wchar_t* SCRATCH = LR"(Software\ZunvexLauncherTests)";
    HKEY _scratch = nullptr;
};

TEST_F(Win32Registry, TheInternetProxyIsReadWithItsBypassListOnceItIsSwitchedOn) {
    set(L"ProxyServer", REG_SZ, L"proxy:8080", sizeof L"proxy:8080");
    set(L"ProxyOverride", REG_SZ, L"*.lan;<local>", sizeof L"*.lan;<local>");
    // A server is set but ProxyEnable is not, so the proxy counts as switched off.
    EXPECT_FALSE(internet_proxy());

    const DWORD on = 1;
    set(L"ProxyEnable", REG_DWORD, &on, sizeof on);
    const auto proxy = internet_proxy();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->server, "proxy:8080");
    EXPECT_EQ(proxy->bypass, "*.lan;<local>");
}

}  // namespace
}  // namespace zunvex::test
