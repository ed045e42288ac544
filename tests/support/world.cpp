/*
 * Sets up both ends of an update: a publisher that signs lists and serves files, and a player's
 * launcher folder that trusts the publisher's key. `publish` writes `game` to disk, lists it,
 * signs the list and makes it the server's answer. `update` then fetches that answer and syncs the
 * client folder with it. `installed` returns the result in the form of `game`, so that the two can
 * be compared directly.
 */
#include "tests/support/world.h"

#include "base/sha2.h"
#include "base/text.h"
#include "core/client_folder.h"
#include "core/json_file.h"
#include "devserver/release.h"

namespace zunvex::test {

void PrintTo(const Files& files, std::ostream* out) {
    for (const auto& [path, bytes] : files) {
        *out << '\n'
             << path << ": " << testing::PrintToString(bytes.substr(0, 20)) << " of "
             << bytes.size();
    }
}

// `config` asks `server` for its address, so the server has to be declared, and thereby started,
// before it.
World::World(devserver::SigningKey signing_key)
    : key(std::move(signing_key)),
      game{{"/ZunvexC.exe", platform::read_file(SAMPLE_GAME)},
           {"/init.lua", "-- init"},
           {"/data/things/żółw 100%+.png", "turtle"},
           {"/data/empty", ""},
           {"/modules/game.lua", "-- game"}},
      config{{"updater_url", server.address(Server::ANSWER_PATH)}} {
    put(launcher_dir / "portable.flag", "");
    host.executable = launcher_dir / "zunvex-launcher";
    host.public_keys = {to_hex(key.public_key())};
}

World::~World() {
    // The language is shared by the whole process and would otherwise carry over into the next
    // test.
    i18n::set_language(i18n::FALLBACK);
}

json::Object World::stage(std::int64_t version) {
    // Starts from nothing, so that a file dropped from `game` also disappears from the next list.
    std::filesystem::remove_all(folder / "published");
    for (const auto& [path, bytes] : game) {
        put(_local_path(folder / "published", path), bytes);
    }
    return devserver::list_of(folder / "published", version);
}

void World::offer(const json::Value& list, const json::Object& beside) {
    json::Object answer = devserver::answer_with(list, key, server.address(Server::FILES_PATH));
    // Added after signing, so the signature does not cover these members. One of the same name
    // replaces the signed answer's: {"signature", "AAAA"} puts a wrong signature in place of the
    // right one.
    for (const auto& member : beside) {
        answer[member.key()] = member.value();
    }
    server.set_answer(json::write(answer));
}

void World::publish(std::int64_t version, const json::Object& beside) {
    offer(stage(version), beside);
}

void World::publish_launcher(const char* version) {
    const std::string installer = platform::read_file(SAMPLE_GAME);
    server.intercept("/setup", replying(installer));
    json::Object list = stage();
    // Version, hash and size join the list before `offer` signs it, while the address travels
    // beside it, unsigned.
    list["launcher_setup"] = {
        {"version", version}, {"sha256", sha256_of(installer)}, {"size", installer.size()}};
    offer(list, {{"launcher_setup_url", server.address("/setup")}});
}

void World::intercept_file(const std::string& path, Server::Handler handler) {
    server.intercept(Server::FILES_PATH + path, std::move(handler));
}

std::multiset<std::string> World::downloads() {
    // A multiset, so that a file fetched twice counts twice.
    std::multiset<std::string> paths;
    for (const httplib::Request& request : server.take_requests()) {
        if (request.path.starts_with(Server::FILES_PATH)) {
            paths.insert(request.path.substr(std::string_view(Server::FILES_PATH).size()));
        }
    }
    return paths;
}

LauncherCore& World::core() {
    return _core ? *_core : _core.emplace(config, host);
}

SyncResult World::update(CheckMode mode) {
    core().fetch_manifest();
    return core().sync(mode);
}

Files World::installed() const {
    Files files;
    std::error_code missing;
    // With an error code, a missing client folder gives an empty result instead of an exception.
    for (const Path& entry : std::filesystem::recursive_directory_iterator(client_dir, missing)) {
        if (platform::is_file(entry) && entry.filename() != CACHE_FILE) {
            files['/' + entry.lexically_relative(client_dir).native()] = content(entry);
        }
    }
    return files;
}

json::Value World::state() const {
    return load_json_file(state_file);
}

std::string failure_of(const std::function<void()>& action) {
    // Exceptions of other types pass through and fail the test themselves.
    try {
        action();
    } catch (const LauncherError& error) {
        return std::string(error.kind()) + ' ' + error.text_key + ": " + error.what();
    } catch (const Failure& error) {
        return std::string(error.kind()) + ": " + error.what();
    }
    return "no failure";
}

std::string sha256_of(std::string_view bytes) {
    return to_hex(Sha2(Sha2::Variant::Sha256).update(bytes).finish());
}

}  // namespace zunvex::test
