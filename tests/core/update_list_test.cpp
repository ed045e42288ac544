/*
 * Serves update lists from a local server and checks how fetch_manifest() judges them, usually by
 * the text of the failure. stage() gives the list as JSON, a test alters it, and offer() serves it
 * in a signed answer whose members the test may replace. An accepted list leaves its version in
 * the state file, so the tests read that file to see that a refused list left no mark. The later
 * tests turn to the answer itself: its size, its redirects and the addresses in it.
 */
#include "devserver/release.h"
#include "tests/support/world.h"

namespace zunvex::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class UpdateList : public World {
protected:
    std::string fetch() {
        return failure_of([&] { core().fetch_manifest(); });
    }

    /// How the game's list fares with one member replaced.
    std::string fetch_with(const char* member, const std::string& value) {
        // Built anew at each call, so that changes do not add up. `value` is JSON text: 7 is a
        // number and "7", with its quotes, a string.
        json::Object list = stage();
        list[member] = json::parse(value);
        offer(list, {{"launcher_setup_url", "https://example.com/setup"}});
        return fetch();
    }

    std::string fetch_with_file(const std::string& path, const std::string& entry) {
        json::Object list = stage();
        list["files"].as_object()[path] = json::parse(entry);
        offer(list);
        return fetch();
    }

    const std::string hash = '"' + std::string(64, 'a') + '"';
};

TEST_F(UpdateList, IsRequestedAsAgreedAndKeepsItsOrder) {
    // Not hex, too short at 2 bytes, and 32 bytes that did not sign: none of them may stop the
    // search before the right key, which follows.
    host.public_keys.insert(host.public_keys.begin(), {"not hex", "00ff", std::string(64, '1')});
    json::Object list = stage(7);
    // Sorted by name it would come before /init.lua, so its place at the end shows that the
    // server's order is kept. Its size does not fit in 32 bits.
    list["files"].as_object()["/a.last"] = json::parse('[' + hash + ",6000000000]");
    offer(list);

    const Manifest& manifest = core().fetch_manifest();
    EXPECT_EQ(manifest.files.back().path, "/a.last");
    EXPECT_EQ(manifest.sizes.back(), 6'000'000'000);
    EXPECT_EQ(content(state_file), R"({"update_version":7})");

    const httplib::Request request = server.take_requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"launcher": true, "signed": true})");
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(request.get_header_value("User-Agent"), "ZERoruva-Launcher/1.5.5");
}

TEST_F(UpdateList, AForgedListIsRefusedBeforeAnythingOfItIsUsed) {
    const json::Object list = stage();
    // The list travels as text inside the answer, and the signature covers that text byte for
    // byte.
    const json::Object good = devserver::answer_with(list, key, "");
    const std::string text = json::to_text(good.at("manifest"));
    const std::string signature = json::to_text(good.at("signature"));
    const std::string accented = json::write(list);
    const auto signed_by = [](const auto& signer, const std::string& message) {
        return devserver::to_base64(signer.sign(message));
    };
    // A list sent as an object counts as unsigned, and one added space or newline breaks a
    // signature. The last case is signed with the known key and still refused, so the form of the
    // text counts as well.
    const std::pair<json::Object, const char*> cases[] = {
        {{{"signature", nullptr}}, "err_no_signature"},
        {{{"manifest", list}}, "err_no_signature"},
        {{{"manifest", text + ' '}}, "err_signature_invalid"},
        {{{"signature", signature + '\n'}}, "err_signature_invalid"},
        {{{"signature", ""}}, "err_signature_invalid"},
        {{{"signature", signed_by(devserver::SigningKey::generate(), text)}},
         "err_signature_invalid"},
        {{{"manifest", accented}, {"signature", signed_by(key, accented)}},
         "err_signature_invalid"},
    };
    for (const auto& [forged, expected] : cases) {
        offer(list, forged);
        EXPECT_THAT(fetch(), StartsWith(std::string("VerificationError ") + expected));
    }
    EXPECT_FALSE(core().manifest);
    EXPECT_EQ(content(state_file), "<missing>");
}

TEST_F(UpdateList, AReplayedListIsRefusedAndChangesNothing) {
    // A version kept as a string is not believed, or 7 would be refused as older than 99. The
    // repeated 9 shows that the same version may come again.
    put(state_file, R"({"update_version": "99"})");
    for (const int version : {7, 9, 9}) {
        publish(version);
        EXPECT_EQ(fetch(), "no failure") << version;
    }

    publish(8);
    EXPECT_EQ(fetch(),
              "VerificationError err_older_list: The update server sent an older update list "
              "(version 8, this PC already took version 9)");
    EXPECT_EQ(core().manifest->version, 9);
    EXPECT_EQ(content(state_file), R"({"update_version":9})");
}

TEST_F(UpdateList, ASignedListIsStillHeldToItsFormat) {
    const auto unknown = StartsWith("LauncherError err_unknown_format");
    EXPECT_THAT(fetch_with("format", R"("zivedora-manifest/2")"), unknown);
    EXPECT_THAT(fetch_with("files", "[]"), unknown);
    // The last is 2^63, one more than a signed 64-bit number holds.
    for (const char* version : {"7.0", "-1", R"("7")", "true", "9223372036854775808"}) {
        EXPECT_THAT(fetch_with("version", version), unknown) << version;
    }
    for (const std::string& entry :
         {'[' + hash + ",10.0]", '[' + hash + ",1,2]", '[' + hash + ",-1]", hash,
          "[\"" + std::string(64, 'A') + "\",1]", "[\"" + std::string(64, 'a') + "!\",1]"}) {
        EXPECT_THAT(fetch_with_file("/x", entry), EndsWith("file in the update list: '/x'"))
            << entry;
    }
    EXPECT_EQ(content(state_file), "<missing>");
}

TEST_F(UpdateList, ABadOrCollidingPathIsNamedAsALiteral) {
    const std::pair<const char*, const char*> cases[] = {
        {"/../x", "'/../x'"},
        {"/it's\\", R"("/it's\\")"},
        {"/'\"\t\x01\x7F\u00A0\u200B\U000E0001 ż", R"('/\'"\t\x01\x7f\xa0\u200b\U000e0001 ż')"},
        {"/init.lua.part", "'/init.lua.part'"},
        {"/INIT.lua", "'/INIT.lua'"},
        {"/launcher_files.json.tmp", "'/launcher_files.json.tmp'"},
    };
    for (const auto& [path, literal] : cases) {
        EXPECT_EQ(fetch_with_file(path, '[' + hash + ",1]"),
                  std::string("LauncherError err_invalid_file: Invalid file in the update list: ") +
                      literal);
    }
}

TEST_F(UpdateList, AListWithoutTheEssentialsIsIncomplete) {
    // Each row has a needed path and a near miss: wrong case, wrong folder, or a name that merely
    // starts like the folder.
    const char* const essentials[][2] = {{"/ZunvexC.exe", "/zunvexc.exe"},
                                         {"/init.lua", "/mods/init.lua"},
                                         {"/data/a", "/datafile"},
                                         {"/modules/a", "/Modules/a"}};
    for (const auto& missing : essentials) {
        game.clear();
        for (const auto& file : essentials) {
            // Comparing addresses picks the near miss for the one row under test; both loops must
            // go by reference for that.
            game[file[&file == &missing ? 1 : 0]] = "x";
        }
        publish();
        EXPECT_THAT(fetch(), StartsWith("LauncherError err_incomplete_list")) << missing[0];
    }
}

TEST_F(UpdateList, TheInstallerRecordIsChecked) {
    const auto with_version = [&](const std::string& version) {
        return fetch_with("launcher_setup",
                          R"({"version":")" + version + R"(","size":1,"sha256":)" + hash + '}');
    };
    // JSON turns the last into a newline after 1.5, which must not slip through at the end of the
    // match.
    for (const char* version : {"1", "1.2.3.4.5", "12345.1", "v1.5", "1..5", "1.5\\n"}) {
        EXPECT_THAT(with_version(version), StartsWith("LauncherError err_invalid_launcher"))
            << version;
    }
    for (const std::string& record :
         {std::string("false"), R"({"version":"1.6","size":-1,"sha256":)" + hash + '}',
          std::string(R"({"version":"1.6","size":1,"sha256":"abc"})")}) {
        EXPECT_THAT(fetch_with("launcher_setup", record),
                    StartsWith("LauncherError err_invalid_launcher"))
            << record;
    }
    EXPECT_EQ(fetch_with("launcher_setup", "null"), "no failure");
    EXPECT_EQ(with_version("1.5.5.0"), "no failure");
}

TEST_F(UpdateList, TheServersOwnErrorComesFirst) {
    // The answer still holds a list, yet the error wins.
    publish(1, {{"error", "Down for <b>maintenance</b>"}});
    EXPECT_EQ(fetch(),
              "LauncherError err_server: Update server error: Down for <b>maintenance</b>");
    publish(1, {{"error", std::string(1'000'000, 'x')}});
    EXPECT_LT(fetch().size(), 11'000U);
    // An answer that is no object is quoted as compact JSON; an error of 0, below, counts as none.
    server.set_answer("[1, null]");
    EXPECT_THAT(fetch(), EndsWith("Update server error: [1,null]"));
    publish(1, {{"error", 0}});
    EXPECT_EQ(fetch(), "no failure");
}

TEST_F(UpdateList, AnAnswerThatCannotBeReadIsUnreachable) {
    // Grows to 257 members. The brace and the quote sit inside strings, where they end nothing.
    json::Object crowded;
    while (crowded.size() <= 256) {
        crowded[std::to_string(crowded.size())] = json::Object{{"}", "\""}};
    }
    const std::string long_address = "https://" + std::string(20'000, 'a');
    // Answers that are too large in some way end as BrokenTransfer: 257 members, a million
    // numbers, 22 MiB, an address of 20,008 characters. Deep nesting must end as MalformedJson
    // instead of using up the stack.
    const std::pair<Server::Handler, std::string> cases[] = {
        {failing_with(500), "HttpStatus"},
        {replying("<html>"), "MalformedJson"},
        {replying(std::string(100'000, '[')), "MalformedJson"},
        {cut_after("{}"), "BrokenTransfer"},
        {endless("image/png"), "BrokenTransfer"},
        {endless("application/json"), "BrokenTransfer"},
        {replying(json::write(crowded)), "BrokenTransfer"},
        {replying(json::write(json::Array(1'000'000, 0))), "BrokenTransfer"},
        {replying('"' + std::string(22 << 20, '\xFF') + '"'), "BrokenTransfer"},
        {replying(json::write({{"url", long_address}})), "BrokenTransfer"},
        {replying(json::write({{"launcher_setup_url", long_address}})), "BrokenTransfer"},
        {redirecting_to(Server::ANSWER_PATH), "TooManyRedirects"},
    };
    for (const auto& [handler, kind] : cases) {
        server.intercept(Server::ANSWER_PATH, handler);
        EXPECT_EQ(fetch(), "LauncherError err_unreachable: Could not reach the update server (" +
                               kind + ')');
    }
}

TEST_F(UpdateList, AWholeHistoryOfNotesAndALongListAreNotTooLarge) {
    const json::Object section = {{"general", json::Array(10, "x")},
                                  {"fixes", json::Array(10, "x")}};
    const json::Object text = {{"server", section}, {"client", section}, {"launcher", section}};
    json::Object note = text;
    note["i18n"] = {{"en", text}, {"es", text}, {"pl", text}, {"de", text}};
    json::Array notes;
    json::Object list = stage();
    // The counterweight to the limits above: a note has 300 lines, 60 for its own text and for
    // each of four languages, so 2000 notes make 600,000. Just 50 notes are kept.
    for (int i = 0; i < 2000; ++i) {
        note["id"] = std::to_string(i);
        notes.push_back(note);
        list["files"].as_object()['/' + std::to_string(i)] = json::parse('[' + hash + ",1]");
    }
    offer(list, {{"patchnotes", notes}});
    EXPECT_EQ(core().fetch_manifest().patchnotes.value().size(), 50U);
}

TEST_F(UpdateList, ACancelEndsItsRequest) {
    // The cancel comes from the server's side while fetch_manifest() still waits for the answer.
    server.intercept(Server::ANSWER_PATH, [&](const httplib::Request&, httplib::Response&) {
        core().cancel();
        server.pause();
    });
    EXPECT_THAT(fetch(), StartsWith("Cancelled"));
}

TEST_F(UpdateList, IsNotEvenAskedForAtAnAddressThatTheRuleRefuses) {
    config["require_https"] = true;
    // Plain http is let through for the test server's own address, so it has to look remote to be
    // refused.
    config["updater_url"] = as_if_remote(server.address(Server::ANSWER_PATH));
    publish();
    EXPECT_THAT(fetch(), StartsWith("LauncherError err_https_required"));
    EXPECT_THAT(server.take_requests(), testing::IsEmpty());
}

TEST_F(UpdateList, EveryAddressMustPassTheAddressRule) {
    config["require_https"] = true;
    const auto needs_https = StartsWith("LauncherError err_https_required");
    const auto invalid = StartsWith("LauncherError err_invalid_answer");
    publish(1, {{"url", "http://example.com/files"}});
    EXPECT_THAT(fetch(), needs_https);
    publish(1, {{"url", 7}});
    EXPECT_THAT(fetch(), invalid);

    json::Object list = stage();
    list["launcher_setup"] = json::parse(R"({"version":"2.0","size":1,"sha256":)" + hash + '}');
    offer(list, {{"launcher_setup_url", "http://example.com/setup"}});
    EXPECT_THAT(fetch(), needs_https);

    // The first and the last address may be used and the one in between may not, so a look at the
    // final address alone would miss it. An error status at the end is reported ahead of that
    // refusal.
    const std::string elsewhere = as_if_remote(server.address("/elsewhere"));
    server.intercept(Server::ANSWER_PATH, redirecting_to(elsewhere));
    server.intercept("/elsewhere", redirecting_to(server.address("/back")));
    server.intercept("/back", replying("{}"));
    EXPECT_THAT(fetch(), needs_https);
    server.intercept("/back", failing_with(500));
    EXPECT_THAT(fetch(), EndsWith("(HttpStatus)"));

    // A good answer, so that the refusal is due to the scheme and not to the content.
    put(folder / "answer", json::write(devserver::answer_with(stage(), key, server.address(""))));
    for (const std::string& target :
         {"file://" + (folder / "answer").native(), std::string("ftp://127.0.0.1:1/answer")}) {
        server.intercept(Server::ANSWER_PATH, redirecting_to(target));
        EXPECT_THAT(fetch(), invalid) << target;
    }
}

}  // namespace
}  // namespace zunvex::test
