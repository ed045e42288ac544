#include <sys/resource.h>

#include <csignal>

#include "core/replace.h"
#include "tests/support/world.h"

namespace zunvex::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// An installed client, and a published update that changes three of its files.
class Download : public World {
protected:
    Download() {
        host.timeout = 2s;
        config["require_https"] = true;
        publish(1);
        update();
        before = game;
        game["/data/empty"] = "filled";
        game["/init.lua"] = "-- init 2";
        game["/modules/game.lua"] = "-- game 2";
        publish(2);
        downloads();
    }

    std::string try_update() {
        return failure_of([&] { update(); });
    }

    Files installed_without_parts() const {
        Files files = installed();
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".part"); });
        return files;
    }

    Files before;
};

/// While it lives, no file of this process can grow beyond `size`, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{size, _before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int);
};

TEST_F(Download, ABadFileIsTriedThriceAndNothingIsInstalledOrRemoved) {
    put(client_dir / "data/leftover", before["/data/leftover"] = "stays");
    const std::string checked =
        "VerificationError err_download_check: The downloaded init.lua failed the check: ";
    const std::string failed = "LauncherError err_download: Could not download init.lua: ";
    const std::pair<Server::Handler, std::string> cases[] = {
        {replying("-- evil 2"), checked + "it doesn't match the signed update list"},
        {replying("-- init"), checked + "it doesn't match the signed update list"},
        {endless("text/plain"), checked + "larger than in the signed update list"},
        {trickling(server, "-- init 2, and more", 20ms), checked + "larger than"},
        {in_turn({failing_with(503), failing_with(503), replying("")}), checked},
        {in_turn({replying(""), replying(""), failing_with(404)}), failed + "HTTP status 404"},
        {cut_after("-- init 2"), failed},
        {redirecting_to("file:///etc/passwd"), failed + "Invalid answer from the update server"},
        {redirecting_to(as_if_remote(server.address("/moved"))),
         failed + "The update server must use HTTPS"},
    };
    server.intercept("/moved", replying("-- init 2"));
    for (const auto& [handler, expected] : cases) {
        intercept_file("/init.lua", handler);
        EXPECT_THAT(try_update(), StartsWith(expected));
        EXPECT_EQ(downloads().count("/init.lua"), 3U) << expected;
        EXPECT_EQ(installed_without_parts(), before) << expected;
        EXPECT_EQ(content(client_dir / "init.lua.part"), "<missing>") << expected;
    }
}

TEST_F(Download, AStalledOrBrokenTryIsTakenBackAndRetried) {
    intercept_file("/init.lua", in_turn({stalling_after(server, "-- in"), cut_after("-- in"),
                                         replying("-- init 2")}));
    core().fetch_manifest();
    std::vector<std::int64_t> bytes;
    const auto record = [&](const DownloadProgress& now) { bytes.push_back(now.bytes_done); };
    EXPECT_EQ(core().download({"/init.lua"}, record), 9);
    EXPECT_THAT(bytes, ElementsAre(5, 0, 5, 0, 9));
    EXPECT_EQ(content(client_dir / "init.lua"), "-- init 2");
}

TEST_F(Download, OnlyAMatchingPartIsReused) {
    put(client_dir / "init.lua.part", "-- init 2");
    put(client_dir / "modules/game.lua.part", "-- evil 2");
    EXPECT_EQ(update(), (SyncResult{3, 0}));
    EXPECT_THAT(downloads(), ElementsAre("/data/empty", "/modules/game.lua"));
    EXPECT_EQ(installed(), game);
}

TEST_F(Download, ACancelInMidFileEndsItWithoutAnotherTry) {
    intercept_file("/init.lua", trickling(server, "-- init 2", 100ms));
    core().fetch_manifest();
    const auto cancel = [&](const DownloadProgress&) { core().cancel(); };
    EXPECT_THROW(core().download({"/init.lua"}, cancel), Cancelled);
    EXPECT_EQ(downloads().size(), 1U);
    EXPECT_EQ(installed(), before);
    EXPECT_THROW(core().check(), Cancelled);
}

TEST_F(Download, ACancelDuringSilenceEndsWithThatRequest) {
    intercept_file("/init.lua", [&](const httplib::Request&, httplib::Response&) {
        core().cancel();
        server.pause();
    });
    EXPECT_THROW(update(), Cancelled);
    EXPECT_EQ(downloads().count("/init.lua"), 1U);
}

TEST_F(Download, AFullDiskFailsTheTryAndNoShortFileIsInstalled) {
    game["/init.lua"] = std::string(100'000, 'x');
    publish(3);
    {
        const FileSizeLimit limit(99'999);
        EXPECT_THAT(try_update(),
                    StartsWith("LauncherError err_download: Could not download init.lua"));
    }
    EXPECT_EQ(installed_without_parts(), before);
    update();
    EXPECT_EQ(installed(), game);
}

TEST_F(Download, AFailureWhileInstallingKeepsWhatWasInstalledBeforeIt) {
    core().fetch_manifest();
    put(client_dir / "init.lua.part", "-- init 2");
    // Once the last file is on its way, the verified second one disappears.
    const auto sabotage = [&](const DownloadProgress& now) {
        if (now.bytes_done == now.bytes_total) {
            platform::try_remove_file(client_dir / "init.lua.part");
        }
    };
    EXPECT_THROW(core().download(core().check().to_download, sabotage), OsError);
    EXPECT_EQ(content(client_dir / "data/empty"), "filled");
    EXPECT_EQ(content(client_dir / "init.lua"), "-- init");
    EXPECT_EQ(content(client_dir / "modules/game.lua.part"), "-- game 2");
    EXPECT_THAT(content(client_dir / "launcher_files.json"), HasSubstr(sha256_of("filled")));
}

TEST_F(Download, EightFilesAreFetchedAtOnceOverEightConnections) {
    std::atomic<int> arrived = 0;
    for (int i = 0; i < 24; ++i) {
        const std::string path = "/data/" + std::to_string(i);
        game[path] = "x";
        intercept_file(path, [&](const httplib::Request& request, httplib::Response& response) {
            ++arrived;
            EXPECT_TRUE(eventually([&] { return arrived >= 8; }));
            replying("x")(request, response);
        });
    }
    publish(3);
    update();
    std::set<int> ports;
    for (const httplib::Request& request : server.take_requests()) {
        if (request.method == "GET") {
            ports.insert(request.remote_port);
        }
    }
    EXPECT_EQ(ports.size(), 8U);
}

TEST_F(Download, ASecondLauncherWaitsForItsTurnUntilItIsClosed) {
    std::optional<LauncherCore> second;
    Host closed_while_waiting = host;
    closed_while_waiting.sleep = [&](std::chrono::milliseconds) { second->cancel(); };
    second.emplace(config, closed_while_waiting).fetch_manifest();

    core().fetch_manifest();
    core().sync(CheckMode::Normal, [&](const std::string& status, const i18n::Params&) {
        if (status == "status_downloading") {
            EXPECT_THROW(second->sync(), Cancelled);
            EXPECT_EQ(installed(), before);
        }
    });
    EXPECT_EQ(installed(), game);
}

// A link makes two spellings one file, as Windows does.
TEST_F(Download, TwoSpellingsOfOneFileInstallTogether) {
    game["/data/twin"] = game["/DATA/twin"] = "same";
    publish(3);
    std::filesystem::create_directory_symlink("data", client_dir / "DATA");
    EXPECT_EQ(try_update(), "no failure");
    EXPECT_EQ(content(client_dir / "data/twin"), "same");
}

TEST_F(Download, HugeSignedSizesDoNotOverflowTheTotal) {
    json::Object list = stage(3);
    for (const char* path : {"/init.lua", "/modules/game.lua"}) {
        list["files"].at(path).at(1) = INT64_MAX;
    }
    offer(list);
    core().fetch_manifest();
    const auto check_total = [](const DownloadProgress& now) {
        EXPECT_EQ(now.bytes_total, INT64_MAX);
    };
    EXPECT_THROW(core().download(core().check().to_download, check_total), VerificationError);
}

TEST(Replace, AFileInUseGoesAsideAndComesBackIfTheNewOneCannotTakeItsPlace) {
    const TempFolder folder;
    const auto replace_with_refusals = [&](std::vector<int> refusals) {
        put(folder / "new", "new");
        put(folder / "game", "old");
        return winerror_of([&] {
            _replace(folder / "new", folder / "game", [&](const Path& source, const Path& target) {
                if (source.filename() == "new" && !refusals.empty()) {
                    const int number = refusals.front();
                    refusals.erase(refusals.begin());
                    throw OsError(number, "refused");
                }
                platform::rename(source, target);
            });
        });
    };
    EXPECT_EQ(replace_with_refusals({winerror::DISK_FULL}), winerror::DISK_FULL);
    EXPECT_EQ(replace_with_refusals({5, 225}), 225);
    EXPECT_EQ(content(folder / "game"), "old");
    EXPECT_EQ(content(folder / "new"), "new");
    EXPECT_EQ(platform::list_folder(folder.path()).size(), 2U);

    EXPECT_EQ(replace_with_refusals({32, 32}), std::nullopt);
    EXPECT_EQ(content(folder / "game"), "new");
    EXPECT_EQ(platform::list_folder(folder.path()).size(), 1U);

    EXPECT_EQ(replace_with_refusals({5}), std::nullopt);
    EXPECT_EQ(content(folder / "game"), "new");
}

}  // namespace
}  // namespace zunvex::test
