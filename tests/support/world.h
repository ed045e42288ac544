#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/launcher_core.h"
#include "tests/support/http.h"

namespace zunvex::test {

/// From published path to content.
struct Files : std::map<std::string, std::string> {
    using map::map;
};
/// Keeps a failing test from printing a whole executable.
void PrintTo(const Files& files, std::ostream* out);

/// A publisher with a small game on a stand-in server, and a player's PC with a portable launcher
/// folder in which nothing is installed yet.
class World : public testing::Test {
protected:
    explicit World(devserver::SigningKey signing_key = devserver::SigningKey::generate());
    ~World() override;

    /// Puts `game` on the server and returns its list, not signed yet.
    json::Object stage(std::int64_t version = 1);
    /// Signs `list` and answers with it from now on; `beside` goes into the answer as well.
    void offer(const json::Value& list, const json::Object& beside = {});
    void publish(std::int64_t version = 1, const json::Object& beside = {});
    /// Publishes the game together with a launcher whose installer is the sample game.
    void publish_launcher(const char* version);

    void intercept_file(const std::string& path, Server::Handler handler);
    /// The published paths that were asked for since the last call.
    std::multiset<std::string> downloads();

    /// Made on first use, from `config` and `host` as they are then.
    LauncherCore& core();
    SyncResult update(CheckMode mode = CheckMode::Normal);
    /// Every file in the client folder but the hash cache.
    Files installed() const;
    json::Value state() const;

    NoProxy no_proxy;
    TempFolder folder;
    const Path launcher_dir = folder / "launcher";
    const Path client_dir = launcher_dir / "client";
    const Path state_file = launcher_dir / "launcher_state.json";
    /// What the sample game writes once it runs, as the game and as the installer.
    const Path game_report = client_dir / "ZunvexC.exe.started";
    const Path installer_report = launcher_dir / "launcher-update.exe.started";

    devserver::SigningKey key;
    Files game;
    Server server{folder / "published"};
    json::Object config;
    Host host = Host::real();

private:
    std::optional<LauncherCore> _core;
};

/// How `action` fails, as "Kind key: English text"; "no failure" when it does not.
std::string failure_of(const std::function<void()>& action);

std::string sha256_of(std::string_view bytes);

}  // namespace zunvex::test
