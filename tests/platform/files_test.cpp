/*
 * File operations run on real files in a temporary folder, and the results are read back through
 * the same platform layer. The tests cover contents, names and paths that plain system calls treat
 * specially, times, listing, removal, locking and errors. Errors are compared by Windows number,
 * whatever the system beneath.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>

#include "platform/folder_lock.h"
#include "tests/support/machine.h"

namespace zunvex::test {
namespace {

using namespace platform;
using namespace std::string_literals;
using Kind = FolderEntry::Kind;

TEST(Files, WriteAppendReadAndRenameKeepEveryByte) {
    const TempFolder folder;
    const Path file = folder / "zażółć/gęślą.bin";
    // The longer text comes first so that a write which failed to truncate would leave its tail
    // behind.
    put(file, "a much longer text that is overwritten");
    // Line ends, a zero and 0x1A are bytes that text mode or C strings would alter. These five and
    // the two appended make the size of 7.
    write_file(file, "a\r\n\0\x1A"s);
    write_file(file, "\nb", File::Mode::Append);
    EXPECT_EQ(read_file(file), "a\r\n\0\x1A\nb"s);
    EXPECT_EQ(status_of(file).size, 7);

    put(folder / "target", "old");
    // The target exists already, so the rename has to replace it.
    platform::rename(file, folder / "target");
    EXPECT_EQ(content(folder / "target"), "a\r\n\0\x1A\nb"s);
    EXPECT_FALSE(try_status_of(file));
}

TEST(Files, EveryOperationWorksFarBeyond260Characters) {
    const TempFolder folder;
    const std::string name(120, 'x');
    // Four names of 120 characters and three separators make 483 characters below the temporary
    // folder, while no single name is too long for a file system.
    const Path deep = folder / (name + '/' + name + '/' + name + '/' + name);
    put(deep / "a.part", "deep");
    platform::rename(deep / "a.part", deep / "a");
    EXPECT_EQ(content(deep / "a"), "deep");
    ASSERT_EQ(list_folder(deep).size(), 1U);
    // The file has to go first, since try_remove_folder refuses a folder that still has something
    // in it.
    EXPECT_TRUE(try_remove_file(deep / "a"));
    EXPECT_TRUE(try_remove_folder(deep));
}

TEST(Files, DeviceNamesAreOrdinaryFiles) {
    const TempFolder folder;
    // Windows reserves these names, even with an extension or inside a folder, and would open a
    // device instead of a file.
    for (const char* name : {"nul", "con.txt", "aux/COM1"}) {
        EXPECT_FALSE(try_status_of(folder / name)) << name;
        put(folder / name, name);
        EXPECT_EQ(content(folder / name), name);
    }
    // The three entries are nul, con.txt and the folder aux.
    EXPECT_EQ(list_folder(folder.path()).size(), 3U);
}

TEST(Files, TimesCountFrom1970AndKeepTheirFraction) {
    using namespace std::chrono;
    const TempFolder folder;
    nanoseconds modified{};
    // A time may fall on a whole second by chance, so the file is written again until a fraction
    // shows. If fractions were dropped, no attempt would succeed.
    EXPECT_TRUE(eventually([&] {
        put(folder / "file", "x");
        modified = nanoseconds(status_of(folder / "file").modified_ns);
        return modified % 1s != 0s;
    }));
    // Windows counts file times from 1601, so a missing conversion would be off by centuries, far
    // more than the hour allowed.
    EXPECT_LT(abs(system_clock::now().time_since_epoch() - modified), 1h);
}

TEST(Files, ListingAndRemovalTellFilesFromFolders) {
    const TempFolder folder;
    put(folder / "półka/file", "");
    put(folder / "plik ż", "");
    std::map<std::string, Kind> listed;
    for (const FolderEntry& entry : list_folder(folder.path())) {
        listed[to_utf8(entry.name)] = entry.kind;
    }
    EXPECT_EQ(listed, (decltype(listed){{"półka", Kind::Folder}, {"plik ż", Kind::File}}));

    EXPECT_FALSE(is_file(folder / "półka"));
    EXPECT_FALSE(is_link(folder / "półka"));
    EXPECT_FALSE(try_remove_file(folder / "półka"));
    // The folder still holds "file", and removal must not be recursive.
    EXPECT_FALSE(try_remove_folder(folder / "półka"));
    EXPECT_FALSE(try_remove_folder(folder / "plik ż"));
}

TEST(Files, AFolderLockHasOneHolderAtATime) {
    const TempFolder folder;
    FolderLock second;
    {
        // The inner scope releases the first lock through its destructor. The failed attempt
        // leaves second usable for another try.
        FolderLock first;
        EXPECT_TRUE(first.try_lock(folder.path()));
        EXPECT_FALSE(second.try_lock(folder.path()));
    }
    EXPECT_TRUE(second.try_lock(folder.path()));
}

TEST(Files, AFailureCarriesItsWindowsNumberAndNamesThePath) {
    const TempFolder folder;
    const auto missing = thrown<OsError>([&] { read_file(folder / "brak ż"); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->winerror(), winerror::FILE_NOT_FOUND);
    EXPECT_THAT(missing->what(), testing::EndsWith(to_utf8(folder / "brak ż")));

    put(folder / "file", "");
    create_folders(folder / "folder");
    EXPECT_EQ(winerror_of([&] { write_file(folder / "folder", ""); }), winerror::ACCESS_DENIED);
    EXPECT_EQ(winerror_of([&] { platform::rename(folder / "file", folder / "folder"); }),
              winerror::ACCESS_DENIED);
    // A file stands at the path itself here, and in the middle of the path on the next line.
    EXPECT_THROW(create_folders(folder / "file"), OsError);
    EXPECT_THROW(create_folders(folder / "file/below"), OsError);
    EXPECT_THROW(list_folder(folder / "missing"), OsError);
}

}  // namespace
}  // namespace zunvex::test
