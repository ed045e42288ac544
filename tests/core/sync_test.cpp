/*
 * Installs, repairs and tidies a client folder from a local server and compares the result with
 * the offered files. A test changes `game`, offers it with publish() and runs update(), whose
 * SyncResult counts the files downloaded and then those removed; installed() and downloads() show
 * what reached the disk and what was asked for. Damage is done between two updates, since the
 * first leaves the cache of sizes, times and hashes that the second relies on.
 */
#include <sys/stat.h>

#include "tests/support/world.h"

namespace zunvex::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Sync = World;

/// Changes a file as a failing disk would: same size, same time.
void corrupt_unnoticed(const Path& file) {
    // The time is read before put() writes the file anew and changes it. With '#' filling the old
    // size, the content is all that differs.
    const auto time = fs::last_write_time(file);
    put(file, std::string(fs::file_size(file), '#'));
    fs::last_write_time(file, time);
}

TEST_F(Sync, InstallsOverHttpsAndThenFetchesOnlyWhatChanged) {
    const devserver::Certificate certificate;
    Server secure(folder / "published", certificate);
    host.root_certificates = certificate.pem();
    const json::Object over_https = {{"url", secure.address(Server::FILES_PATH) + "//"}};
    publish(1, over_https);
    EXPECT_FALSE(core().is_installed());
    EXPECT_EQ(update(), (SyncResult{5, 0}));
    EXPECT_EQ(installed(), game);
    EXPECT_TRUE(core().is_installed());
    // Each UTF-8 byte outside ASCII is escaped, as are the space, the percent sign and the plus,
    // while slashes stay: ż becomes %C5%BC. The slashes added to the address do not show up here.
    EXPECT_THAT(
        secure.take_requests(),
        testing::Contains(testing::Field(
            &httplib::Request::target, "/files/data/things/%C5%BC%C3%B3%C5%82w%20100%25%2B.png")));

    // As long as the 7 bytes it replaces, so the size does not betray the change.
    game["/init.lua"] = "-- INIT";
    game["/mods/new.lua"] = "new";
    game.erase("/data/things/żółw 100%+.png");
    publish(2);
    EXPECT_EQ(update(), (SyncResult{2, 1}));
    EXPECT_THAT(downloads(), ElementsAre("/init.lua", "/mods/new.lua"));
    EXPECT_EQ(installed(), game);
    EXPECT_FALSE(fs::exists(client_dir / "data/things"));

    EXPECT_EQ(update(), (SyncResult{0, 0}));
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(Sync, AnUnchangedFileIsNotReadButARepairReadsIt) {
    publish();
    update();
    corrupt_unnoticed(client_dir / "init.lua");
    EXPECT_EQ(update().downloaded, 0);
    // check() downloads nothing, so the damage is still there for the next update, which fetches
    // the file although its size and time still match.
    EXPECT_THAT(core().check(CheckMode::Repair).to_download, ElementsAre("/init.lua"));
    EXPECT_EQ(update().downloaded, 1) << "what a check found is not forgotten by the next";
    EXPECT_EQ(installed(), game);

    // Again 7 bytes, with a time an hour back: a differing time counts, not just a newer one.
    put(client_dir / "init.lua", "-- edit");
    fs::last_write_time(client_dir / "init.lua", fs::file_time_type::clock::now() - 1h);
    EXPECT_EQ(update().downloaded, 1);
}

// A pipe has the size of an empty file, and is one that not even root can read.
TEST_F(Sync, AFileThatCannotBeReadIsFetchedAgain) {
    publish();
    update();
    platform::try_remove_file(client_dir / "data/empty");
    ASSERT_EQ(::mkfifo((client_dir / "data/empty").c_str(), 0600), 0);
    EXPECT_EQ(update().downloaded, 1);
    EXPECT_EQ(installed(), game);
}

TEST_F(Sync, TheCacheIsAsciiJsonAndADamagedOneIsNotBelieved) {
    publish();
    update();
    const Path cache = client_dir / "launcher_files.json";
    const auto time_of = [&](const char* name) {
        return std::to_string(platform::status_of(client_dir / name).modified_ns);
    };
    // An entry is size, time in nanoseconds and hash; "turtle" has 6 bytes.
    EXPECT_THAT(content(cache),
                testing::HasSubstr(R"("/data/things/\u017c\u00f3\u0142w 100%+.png":[6,)" +
                                   time_of("data/things/żółw 100%+.png") + ",\"" +
                                   sha256_of("turtle") + "\"]"));

    const std::string hash = '"' + sha256_of(game["/init.lua"]) + '"';
    // These entries name the hash of the right content while the file holds '#', so believing one
    // would download nothing. Wrong in turn are the number of members, the type of the size, the
    // time, the size, the end of the object and the outer array.
    for (const std::string pattern :
         {R"({"/init.lua":[7,T,H,0]})", R"({"/init.lua":["7",T,H]})", R"({"/init.lua":[7,1,H]})",
          R"({"/init.lua":[8,T,H]})", R"({"/init.lua":[7,T,H])", "[T,H]"}) {
        std::string text = pattern;
        if (const auto at = text.find('T'); at != std::string::npos) {
            text.replace(at, 1, time_of("init.lua"));
        }
        put(cache, text.replace(text.find('H'), 1, hash));
        corrupt_unnoticed(client_dir / "init.lua");
        EXPECT_EQ(update().downloaded, 1) << pattern;
    }
}

TEST_F(Sync, ACacheThatCannotBeWrittenFailsTheUpdate) {
    publish();
    // A folder takes the name of the cache's temporary file, so writing fails, and does so before
    // a file is requested.
    platform::create_folders(client_dir / "launcher_files.json.tmp");
    EXPECT_THROW(update(), OsError);
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(Sync, RemovesLeftoversAndNothingElse) {
    game["/Carried.old"] = "listed";
    game["/carried.part"] = "listed";
    publish();
    update();
    Files kept = game;
    // None of these may go: .OLD in capitals, names that differ from a listed one in case alone, a
    // folder ending in .part, an .old file below the top folder.
    for (const char* path :
         {"/notes.txt", "/X.OLD", "/CARRIED.old", "/dir.part/a", "/saves/a.old", "/data/EMPTY"}) {
        put(client_dir.native() + path, kept[path] = "mine");
    }
    for (const char* path : {"/a.123.old", "/b.part", "/zeroruva.exe", "/mods/x/y/z", "/data/stale",
                             "/modules/stale"}) {
        put(client_dir.native() + path, "leftover");
    }
    put(folder / "outside/precious", "x");
    platform::create_folders(folder / "outside/hollow");
    fs::create_directory_symlink(folder / "outside", client_dir / "data/link");

    // Six is the number of leftover files; the folders x and y vanish without being counted.
    EXPECT_EQ(update(), (SyncResult{0, 6}));
    EXPECT_EQ(installed(), kept);
    EXPECT_TRUE(fs::is_empty(client_dir / "mods"));
    EXPECT_EQ(content(client_dir / "data/link/precious"), "x");
    // Had the link been followed, this empty folder would be gone like the emptied ones in mods.
    EXPECT_TRUE(fs::exists(folder / "outside/hollow"));
}

TEST_F(Sync, KeepsARetiredFileThatIsListedAndAManagedFolderThatIsALink) {
    game["/zeroruva.exe"] = "listed";
    publish();
    update();
    put(folder / "outside/precious", "x");
    platform::create_folders(folder / "outside/hollow");
    fs::create_directory_symlink(folder / "outside", client_dir / "mods");

    EXPECT_EQ(update(), (SyncResult{0, 0}));
    EXPECT_EQ(installed(), game);
    EXPECT_EQ(platform::list_folder(folder / "outside").size(), 2U);
}

TEST_F(Sync, ReportsStatusesInOrderAndThrottlesTheDownload) {
    // With the 5 files of `game` this makes 600: the figures 0, 41 and 83 are those of 0, 250 and
    // 500 files, rounded down.
    for (int i = 0; i < 595; ++i) {
        game["/data/" + std::to_string(i)] = "x";
    }
    publish();
    for (const auto& [path, bytes] : game) {
        put(client_dir.native() + path, bytes);
    }
    game["/init.lua"] = std::string(1'572'864, 'x');
    publish(2);
    // With the clock standing still, no time passes for a second download report.
    host.monotonic_clock = [] { return std::chrono::steady_clock::time_point(); };

    std::vector<std::string> reports;
    core().fetch_manifest();
    core().sync(
        CheckMode::Repair,
        [&](const std::string& name, const i18n::Params& params) {
            reports.push_back(i18n::text(name, "en", params));
        },
        [&](int percent) { reports.push_back(std::to_string(percent)); });
    EXPECT_THAT(reports, ElementsAre("Repairing: checking every file...", "0", "41", "83",
                                     "Downloading 1 files...", testing::AnyOf("0", "1"),
                                     "Downloading 0/1 files - 0.0/1.5 MB"));
}

TEST(Progress, FiguresAreRoundedAndNeverOverflow) {
    // 0.05 MB is 52,428.8 bytes, so the rounding turns between these two.
    EXPECT_EQ(megabytes(52'428), "0.0");
    EXPECT_EQ(megabytes(52'429), "0.1");
    EXPECT_EQ(megabytes(std::int64_t{5} << 30), "5120.0");

    std::vector<int> percents;
    auto now = std::chrono::steady_clock::time_point();
    const DownloadCallback report = throttled_report(
        [](auto&&...) {}, [&](int percent) { percents.push_back(percent); }, [&] { return now; });
    // Only 99 ms have passed at the second report, so its 50 is dropped. The first would overflow
    // if multiplied by 100 as it stands, 3 of 2 is held at 100, and a total of zero adds no
    // figure.
    for (const auto& [passed, done, total] :
         {std::tuple<std::chrono::milliseconds, std::int64_t, std::int64_t>{0ms, INT64_MAX - 1,
                                                                            INT64_MAX},
          {99ms, 1, 2},
          {1ms, 3, 2},
          {100ms, 0, 0}}) {
        now += passed;
        report({.bytes_done = done, .bytes_total = total});
    }
    EXPECT_THAT(percents, ElementsAre(99, 100));
}

}  // namespace
}  // namespace zunvex::test
