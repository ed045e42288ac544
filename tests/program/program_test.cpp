// Tests of the built executable, and of the core against other real programs.

#include <QProcess>
#include <QRegularExpression>

#include <random>

#include "core/client_folder.h"
#include "tests/support/world.h"

namespace zunvex::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// An upper limit for each wait on a child; a child that is ready or done sooner ends the wait at
// once.
constexpr int PATIENCE_MS = 60'000;

/// A child process that ends with its scope.
class Child : public QProcess {
public:
    Child(const Path& program, const QStringList& arguments = {},
          const QStringList& variables = {}) {
        // The environment is replaced, not extended: apart from the given variables, the child
        // sees just PATH and the sanitizers' options. Proxy or display settings of the machine
        // cannot leak in.
        setEnvironment(variables +
                       systemEnvironment().filter(QRegularExpression("^(PATH|.*SAN_OPTIONS)=")));
        start(program.c_str(), arguments);
        EXPECT_TRUE(waitForStarted(PATIENCE_MS)) << program;
    }
    ~Child() override {
        // This is a polite request to end. If the child ignores it beyond the wait, the destructor
        // of QProcess kills it.
        terminate();
        waitForFinished(PATIENCE_MS);
    }

    /// None when it crashed or is still running.
    std::optional<int> exit_code() {
        waitForFinished(PATIENCE_MS);
        // The state is checked too, since the wait may have run out with the child still running.
        const bool exited = state() == NotRunning && exitStatus() == NormalExit;
        return exited ? std::optional(exitCode()) : std::nullopt;
    }
};

class Program : public World {
protected:
    // An empty string literal still has its terminating zero, so a size of 1 means that no key was
    // built in.
    static constexpr bool HAS_KEY = sizeof THROW_AWAY_KEY > 1;

    // Without the key a generated one lets the fixture be built anyway, and SetUp then skips the
    // test.
    Program()
        : World(HAS_KEY ? devserver::SigningKey::load(THROW_AWAY_KEY)
                        : devserver::SigningKey::generate()) {
        std::filesystem::copy_file(LAUNCHER, host.executable);
        put(settings_file, json::write(config));
    }

    void SetUp() override {
        if (!HAS_KEY) {
            GTEST_SKIP() << "this build trusts only keys whose private halves are not here";
        }
    }

    /// Under the plainest of locales, whatever letters the folders have.
    Child start(const QStringList& variables = {"QT_QPA_PLATFORM=offscreen"}) {
        // An old log is removed so that marks found in it later come from this start.
        platform::try_remove_file(log_file);
        const QString home = folder.path().c_str();
        // The braces build the result in place, which is needed because a QProcess can be neither
        // copied nor moved.
        return {host.executable,
                {},
                variables + QStringList{"LC_ALL=C", "HOME=" + home, "TMPDIR=" + home}};
    }

    /// Runs the launcher until its first check has succeeded, and returns the support log.
    std::string run_one_update() {
        const Child launcher = start();
        // The outcome is not checked here: if the mark never comes, the log is returned as it
        // stands and the caller's expectation fails with it.
        eventually([&] { return content(log_file).find("✅") != std::string::npos; });
        return content(log_file);
    }

    const Path settings_file = launcher_dir / "config/launcher.json";
    // Not const, because the log moves when the launcher is not portable.
    Path log_file = launcher_dir / "launcher.log";
};

TEST_F(Program, InstallsIntoAHomeFolderWithBlanksAndPolishLetters) {
    // Without this flag the launcher is expected to keep its files in a folder under HOME, so
    // log_file has to follow before the start.
    platform::try_remove_file(launcher_dir / "portable.flag");
    log_file = folder / "ZERoruva/launcher.log";
    publish();
    EXPECT_THAT(run_one_update(), HasSubstr("5 files updated"));
    EXPECT_EQ(content(folder / "ZERoruva/client/data/things/żółw 100%+.png"), "turtle");
}

TEST_F(Program, ASelfUpdateStartsTheInstallerAndEndsWithCodeZero) {
    publish_launcher("9.0");
    EXPECT_EQ(start().exit_code(), 0) << content(folder / "Zunvex-launcher-errors.txt");
    EXPECT_THAT(awaited(installer_report), HasSubstr("/D=" + launcher_dir.native() + '\n'));
    // No game file may be installed: the launcher hands over to the installer first.
    EXPECT_EQ(installed(), Files());
}

TEST_F(Program, InvalidSettingsShowABoxAndEndWithCodeOne) {
    // Xvfb picks a free display itself and writes its number to standard output, which the next
    // lines wait for and read.
    Child screen("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(screen.waitForReadyRead(PATIENCE_MS));
    const QStringList display = {"DISPLAY=:" + screen.readLine().trimmed(), "QT_QPA_PLATFORM=xcb"};

    // A number stands where an address is expected, so the settings are valid JSON but not usable.
    put(settings_file, R"({"updater_url": 7})");
    Child launcher = start(display);
    // The first command waits for the visible box and gives it the focus, the second presses
    // Return to close it.
    for (const QString input :
         {"search --sync --onlyvisible --name ^Launcher$ windowfocus --sync", "key Return"}) {
        EXPECT_EQ(Child("xdotool", input.split(' '), display).exit_code(), 0);
    }
    EXPECT_EQ(launcher.exit_code(), 1);
    EXPECT_EQ(content(log_file), "<missing>");
}

// Ten kills; --gtest_repeat=10 makes a hundred.
TEST_F(Program, KilledAtAnyMomentItLeavesWholeFilesAndTheNextStartFinishes) {
    std::mt19937 random(std::random_device{}());
    const auto publish_new_version = [&](int version) {
        // A file holds one repeated letter, 'a' for version 0 up to 'k' for version 10, so a
        // mixture of two versions matches neither. Sizes run from 1 to 100,000 bytes.
        for (int i = 0; i < 150; ++i) {
            const std::string path = (i % 3 == 0 ? "/top" : "/data/") + std::to_string(i);
            game[path] = std::string(1 + random() % 100'000, static_cast<char>('a' + version));
        }
        publish(version);
    };
    publish_new_version(0);
    run_one_update();

    for (int version = 1; version <= 10; ++version) {
        // The old files are copied first, because publish_new_version changes game in place.
        const Files before = game;
        publish_new_version(version);
        server.take_requests();
        {
            // Every other kill aims at the brief moment in which the files are moved into place.
            Child launcher = start();
            const bool while_installing = version % 2 == 0;
            // 151 requests are the manifest and the 150 changed files, so by then everything has
            // been asked for. Odd versions stop after 1 to 150 requests, in the middle of the
            // downloads.
            const std::size_t requests = while_installing ? 151 : 1 + random() % 150;
            std::size_t seen = 0;
            // take_requests empties the server's list, so the counts have to be added up.
            ASSERT_TRUE(
                eventually([&] { return (seen += server.take_requests().size()) >= requests; }));
            // This spins without a pause to catch the moment when the first file seen to change is
            // replaced. A failure mark in the log ends it too.
            while (while_installing && content(client_dir / "data/1") == before.at("/data/1") &&
                   content(log_file).find("❌") == std::string::npos) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
            // The kill gives the launcher no chance to tidy up. The end of the scope then waits
            // for the process, so the files are examined once it is gone.
            launcher.kill();
        }

        std::set<std::string> finished_parts;
        for (const auto& [path, bytes] : game) {
            const std::string found = content(_local_path(client_dir, path));
            // Each file must be entirely old or entirely new. The paths are the same in both
            // versions, so before has an entry for each.
            ASSERT_TRUE(found == bytes || found == before.at(path)) << path;
            // A part that is already complete is noted, because the next start must use it instead
            // of downloading it again.
            if (content(_local_path(client_dir, path + ".part")) == bytes) {
                finished_parts.insert(path);
            }
        }
        EXPECT_TRUE(state().is_object());

        // Requests of the killed launcher are dropped, so that downloads below tells of the second
        // start alone.
        server.take_requests();
        run_one_update();
        ASSERT_EQ(installed(), game) << content(log_file);
        for (const std::string& path : downloads()) {
            EXPECT_FALSE(finished_parts.contains(path)) << path;
        }
    }
}

using RealProxy = World;

TEST_F(RealProxy, CarriesHttpAndHttpsUnlessTheHostIsExcepted) {
    const std::string proxy_address = Server({}).address("");  // For a port that was just free.
    const std::string port = proxy_address.substr(proxy_address.rfind(':') + 1);
    put(folder / "proxy.conf", "Listen 127.0.0.1\nPort " + port + "\nLogLevel Info\n");
    Child proxy("tinyproxy", {"-d", "-c", (folder / "proxy.conf").c_str()});
    std::string proxy_log;
    const auto logs = [&](const std::string& text) {
        return eventually([&] {
            // The short wait lets QProcess collect output without an event loop. The text is
            // gathered in proxy_log, as a message may arrive in pieces or before it is asked for.
            proxy.waitForReadyRead(10);
            return (proxy_log += proxy.readAll().toStdString()).find(text) != std::string::npos;
        });
    };
    ASSERT_TRUE(logs("Accepting connections"));

    const devserver::Certificate certificate;
    Server secure(folder / "published", certificate);
    host.root_certificates = certificate.pem();
    // The manifest comes from the plain server and the files from the secure one, so a single
    // update sends both schemes through the proxy.
    publish(1, {{"url", secure.address(Server::FILES_PATH)}});
    const ScopedVariable for_http("HTTP_PROXY", proxy_address);
    const ScopedVariable for_https("https_proxy", proxy_address);
    update();
    EXPECT_EQ(installed(), game);
    // The proxy adds a Via header to plain requests. It cannot do so inside encrypted ones, so
    // those are recognised by CONNECT in its log.
    EXPECT_THAT(server.take_requests().at(0).get_header_value("Via"), HasSubstr("tinyproxy"));
    EXPECT_TRUE(logs("CONNECT 127.0.0.1"));

    // Both proxy variables are still set, so a request without Via shows that the exception
    // prevails.
    const ScopedVariable except("no_proxy", "example.com,127.0.0.1");
    core().fetch_manifest();
    EXPECT_THAT(server.take_requests().at(0).get_header_value("Via"), Not(HasSubstr("tinyproxy")));
}

}  // namespace
}  // namespace zunvex::test
