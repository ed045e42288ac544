#include "tests/support/world.h"

namespace zunvex::test {
namespace {

using testing::StartsWith;

class ClientStart : public World {};

class SelfUpdate : public World {
protected:
    SelfUpdate() {
        host.wall_clock = [this] { return now; };
    }

    std::optional<LauncherSetup> offered(const char* version = "1.6") {
        publish_launcher(version);
        core().fetch_manifest();
        return core().launcher_update();
    }

    std::chrono::system_clock::time_point now{1'800'000'000s + 900ms};
};

TEST_F(ClientStart, TheGameRunsInItsFolderWithTheCurrentLanguage) {
    platform::create_folders(client_dir / "ZunvexC.exe");
    EXPECT_THAT(failure_of([&] { core().launch(); }),
                StartsWith("LauncherError err_not_installed"));

    publish();
    update();
    i18n::set_language("pl");
    core().launch();
    EXPECT_EQ(awaited(game_report), client_dir.native() + "\n--lang=pl\n");
}

TEST_F(ClientStart, IsRetriedOnlyWhileTheFileIsBusyAndWithoutOurDllFolder) {
    std::vector<int> refusals;
    std::size_t starts = 0;
    std::chrono::milliseconds slept{};
    host.sleep = [&](std::chrono::milliseconds time) { slept += time; };
    host.start_process = [&](const platform::Command& command) {
        EXPECT_EQ(platform::dll_search_folder(), std::nullopt);
        EXPECT_EQ(command.attachment, platform::Command::Attachment::Detached);
        if (starts++ < refusals.size()) {
            throw OsError(refusals[starts - 1], "refused");
        }
    };
    put(client_dir / "ZunvexC.exe", "");
    platform::set_dll_search_folder(launcher_dir);

    const std::tuple<std::vector<int>, std::optional<int>, std::size_t> cases[] = {
        {{5, 32, 5}, std::nullopt, 4}, {{5, 5, 5, 32, 5}, 32, 4}, {{32, 2}, 2, 2}, {{225}, 225, 1}};
    for (const auto& [given, escaping, tries] : cases) {
        refusals = given;
        starts = 0;
        slept = {};
        EXPECT_EQ(winerror_of([&] { core().launch(); }), escaping);
        EXPECT_EQ(starts, tries);
        EXPECT_EQ(slept, (tries - 1) * 500ms);
        EXPECT_EQ(platform::dll_search_folder(), launcher_dir);
    }
    platform::set_dll_search_folder(std::nullopt);
}

TEST_F(SelfUpdate, OnlyAStrictlyNewerVersionIsOffered) {
    for (const char* newer : {"1.5.6", "1.10", "1.5.5.0"}) {
        EXPECT_TRUE(offered(newer)) << newer;
    }
    for (const char* other : {"1.5.5", "1.05.5", "1.5", "0.99.99"}) {
        EXPECT_FALSE(offered(other)) << other;
    }
}

TEST_F(SelfUpdate, StartsTheVerifiedInstallerAndDoesNotOfferItAgainForADay) {
    bool held = true;
    host.start_process = [&](const platform::Command& command) {
        if (std::exchange(held, false)) {
            throw OsError(winerror::SHARING_VIOLATION, "a scanner has a look");
        }
        EXPECT_EQ(platform::dll_search_folder(), std::nullopt);
        EXPECT_EQ(platform::windows_command_line(command),
                  '"' + launcher_dir.native() +
                      "/launcher-update.exe\" /S /UPDATE /D=" + launcher_dir.native());
        platform::start_process(command);
    };
    const LauncherSetup setup = offered().value();
    int percent = 0;
    platform::set_dll_search_folder(launcher_dir);
    core().apply_launcher_update(setup, [&](int value) { percent = value; });
    platform::set_dll_search_folder(std::nullopt);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(awaited(installer_report),
              launcher_dir.native() + "\n/S\n/UPDATE\n/D=" + launcher_dir.native() + '\n');
    EXPECT_EQ(json::write(state().at("launcher_update_tried")),
              R"({"sha256":")" + setup.sha256 + R"(","at":1800000000})");

    const auto tried = now;
    for (const auto& [later, due] :
         {std::pair{0h, false}, {23h, false}, {24h, true}, {-1h, true}}) {
        now = tried + later;
        EXPECT_EQ(core().launcher_update().has_value(), due) << later.count();
    }
    now = tried;
    put(state_file, R"({"launcher_update_tried":{"sha256":"another","at":1800000000}})");
    EXPECT_TRUE(core().launcher_update());
}

TEST_F(SelfUpdate, ATamperedInstallerIsRemovedAndNeverStarted) {
    host.start_process = [](const platform::Command&) { FAIL() << "started"; };
    const LauncherSetup setup = offered().value();
    server.intercept("/setup", replying(std::string(setup.size, 'x')));
    EXPECT_THAT(
        failure_of([&] { core().apply_launcher_update(setup); }),
        StartsWith("VerificationError err_download_check: The downloaded launcher-update.exe"));
    EXPECT_EQ(content(launcher_dir / "launcher-update.exe"), "<missing>");
    EXPECT_FALSE(core().launcher_update());
}

TEST_F(SelfUpdate, NoInstallerStartsOnceTheLauncherIsClosing) {
    host.start_process = [](const platform::Command&) { FAIL() << "started"; };
    const LauncherSetup setup = offered().value();
    const auto close_at_the_end = [&](int percent) {
        if (percent == 100) {
            core().cancel();
        }
    };
    EXPECT_THROW(core().apply_launcher_update(setup, close_at_the_end), Cancelled);
}

TEST_F(SelfUpdate, TwoLaunchersTakeTurnsEvenWithoutADataFolder) {
    platform::try_remove_file(launcher_dir / "portable.flag");
    put(folder / "a file", "");
    const ScopedVariable app_data("LOCALAPPDATA", (folder / "a file").native());
    std::optional<LauncherCore> second;
    Host closed_while_waiting = host;
    closed_while_waiting.sleep = [&](std::chrono::milliseconds) { second->cancel(); };
    second.emplace(config, closed_while_waiting);

    const LauncherSetup setup = offered().value();
    core().apply_launcher_update(
        setup, [&](int) { EXPECT_THROW(second->apply_launcher_update(setup), Cancelled); });
    EXPECT_THAT(awaited(installer_report), testing::HasSubstr("/UPDATE"));
}

TEST_F(SelfUpdate, OnlyWhatUpdatesLeftBehindIsRemoved) {
    const Files files = {{"launcher-update.exe", "<missing>"},
                         {"zunvex-launcher.123.old", "<missing>"},
                         {"zunvex-launcher.new", "<missing>"},
                         {"zunvex-launcher.part", "<missing>"},
                         {"zunvex-launcher", "x"},
                         {"Zunvex-launcher.old", "x"},
                         {"zunvex-launcher2.old", "x"},
                         {"zunvex-launcher.ini", "x"},
                         {"zunvex-launcher.1.old/inside", "x"}};
    for (const auto& [name, afterwards] : files) {
        put(launcher_dir / name, "x");
    }
    LauncherCore::remove_old_launchers(host.executable);
    for (const auto& [name, afterwards] : files) {
        EXPECT_EQ(content(launcher_dir / name), afterwards) << name;
    }
}

}  // namespace
}  // namespace zunvex::test
