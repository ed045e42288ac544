#include <fcntl.h>

#include <csignal>
#include <thread>

#include "devserver/release.h"
#include "tests/support/world.h"

namespace zunvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StoredData = World;

std::string cleaned(const std::string& notes) {
    return json::write(write_patch_notes(LauncherCore::clean_patch_notes(json::parse(notes))));
}

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

TEST_F(StoredData, TheClientFolderFollowsTheSettingsUnlessTheLauncherIsPortable) {
    config["install_folder"] = "Gra";
    EXPECT_EQ(core().install_dir, client_dir);

    platform::try_remove_file(launcher_dir / "portable.flag");
    const ScopedVariable home("HOME", "/home/łucja");
    const ScopedVariable empty("LOCALAPPDATA", "");
    EXPECT_EQ(LauncherCore(config, host).install_dir, "/home/łucja/Gra/client");

    const ScopedVariable app_data("LOCALAPPDATA", "/app data");
    const LauncherCore defaults(
        json::parse(R"({"updater_url":"","install_folder":0.0,"client_exe":[],"require_https":1})"),
        host);
    EXPECT_EQ(defaults.install_dir, "/app data/ZERoruva/client");
    EXPECT_EQ(defaults.client_exe, "ZunvexC.exe");
    EXPECT_FALSE(defaults.require_https);
}

TEST_F(StoredData, ADamagedStateFileCountsAsEmpty) {
    for (const char* damaged : {"", "[1]", "\xEF\xBB\xBF{\"language\":\"pl\"}",
                                R"({"language":"PL"})", R"({"language":"pl")"}) {
        put(state_file, damaged);
        EXPECT_EQ(core().saved_language(), std::nullopt) << damaged;
        EXPECT_THAT(core().seen_patch_notes(), IsEmpty());
        core().save_language("de");
        EXPECT_EQ(content(state_file), R"({"language":"de"})") << damaged;
    }
}

TEST_F(StoredData, AWriteKeepsOtherKeysAndAFailedOneKeepsEverything) {
    put(state_file, R"({"z": "żółć", "seen_patch_notes": ["a", 7, "b"], "a": null})");
    core().mark_patch_notes_seen({"a"});
    core().save_language("pl");
    const std::string expected =
        R"({"z":"żółć","seen_patch_notes":["b","a"],"a":null,"language":"pl"})";
    EXPECT_EQ(content(state_file), expected);

    platform::create_folders(launcher_dir / "launcher_state.json.tmp");
    core().save_language("de");
    EXPECT_EQ(content(state_file), expected);
}

TEST_F(StoredData, ANumberBeyondAnyDoubleDoesNotLoseTheState) {
    put(state_file, R"({"a": [1e999, -1e999, 0e999], "Infinity": "\"NaN", "update_version": 9})");
    core().save_language("pl");
    EXPECT_EQ(json::member(state(), "update_version"), 9) << content(state_file);
    EXPECT_EQ(json::member(state(), "Infinity"), "\"NaN");
}

// A lease keeps others from opening the file, though not from replacing it.
TEST_F(StoredData, AStateFileThatIsHeldIsNotTakenForAnEmptyOne) {
    put(state_file, R"({"update_version":9})");
    const auto handler = std::signal(SIGIO, SIG_IGN);  // The request to give the lease up.
    const int holder = ::open(state_file.c_str(), O_RDWR);
    EXPECT_EQ(::fcntl(holder, F_SETLEASE, F_WRLCK), 0);
    core().save_language("pl");
    ::close(holder);
    std::signal(SIGIO, handler);
    EXPECT_EQ(content(state_file), R"({"update_version":9})");
}

TEST_F(StoredData, TwoThreadsLoseNoMarkAndTheLast300AreKept) {
    LauncherCore& shared = core();
    shared.mark_patch_notes_seen({"oldest"});
    const auto mark = [&](const std::string& prefix) {
        for (int i = 0; i < 150; ++i) {
            shared.mark_patch_notes_seen({prefix + std::to_string(i)});
        }
    };
    std::thread other(mark, "a");
    mark("b");
    other.join();
    EXPECT_EQ(shared.seen_patch_notes().size(), 300U);
    EXPECT_FALSE(shared.seen_patch_notes().contains("oldest"));
}

TEST(PatchNotes, WhatIsMalformedIsDroppedPieceByPiece) {
    EXPECT_EQ(
        cleaned(R"([7, {"id": " ", "server": ["x"]}, {"id": 1, "server": ["x"]},
        {"id": "a", "title": "no lines", "i18n": {"en": {"server": ["x"]}}},
        {"id": "a", "date": 20261224, "title": " Olá ", "extra": 1, "launcher": "x",
         "client": {"version": " 2 ", "fixes": [" f ", "", 3], "general": "x"}, "server": ["g"],
         "i18n": {"pl": {"client": {"version": "9", "fixes": ["p"]}}, "pt": {"title": "x"},
                  "fr": {"title": "x"}, "de": "x", "es": {}, "en": {"title": "Hi"}}},
        {"id": "a", "server": ["again"]}, {"id": " b ", "date": false, "server": ["x"]}])"),
        R"([{"title":"Olá","server":{"general":["g"],"fixes":[],"version":""},)"
        R"("client":{"general":[],"fixes":["f"],"version":"2"},"id":"a","date":"20261224",)"
        R"("i18n":{"pl":{"title":"","client":{"general":[],"fixes":["p"]}},"en":{"title":"Hi"}}},)"
        R"({"title":"","server":{"general":["x"],"fixes":[],"version":""},"id":" b ","date":""}])");
    EXPECT_EQ(cleaned(R"({"id": "a", "server": ["x"]})"), "[]");
}

TEST(PatchNotes, EverythingIsCutToItsLimitInCharacters) {
    const std::string long_text = repeated("ż", 700);
    json::Array lines(5, " ");
    lines.insert(lines.end(), 65, long_text.c_str());
    json::Array notes(10, nullptr);
    for (int i = 0; i < 50; ++i) {
        notes.push_back({{"id", std::to_string(i) + long_text},
                         {"date", long_text},
                         {"title", long_text},
                         {"client", {{"version", long_text}, {"fixes", lines}}}});
    }
    const PatchNotes kept = LauncherCore::clean_patch_notes(notes);
    ASSERT_EQ(kept.size(), 40U);
    EXPECT_EQ(kept[0].id, '0' + repeated("ż", 63));
    EXPECT_EQ(kept[0].date, repeated("ż", 32));
    EXPECT_EQ(kept[0].title, repeated("ż", 120));
    EXPECT_EQ(kept[0].client->version, repeated("ż", 40));
    EXPECT_EQ(kept[0].client->fixes, NoteLines(60, repeated("ż", 600)));
}

TEST_F(StoredData, NotesOfAnyContentAreStoredAndNeverFailAnUpdate) {
    std::string answer =
        json::write(devserver::answer_with(stage(), key, server.address("/files")));
    answer.insert(1, R"("patchnotes":[{"id":"a","n":1e99999999999,"server":["\ud83d \u0000 )"
                     "\xFF\"]}],");
    server.set_answer(answer);
    update();
    const PatchNotes notes = core().patch_notes().value();
    EXPECT_THAT(notes.at(0).server->general, ElementsAre(std::string("� \0 �", 9)));
    EXPECT_EQ(core().cached_patch_notes(), notes);

    publish();
    core().fetch_manifest();
    EXPECT_EQ(core().patch_notes(), std::nullopt);
    EXPECT_EQ(core().cached_patch_notes(), notes);

    publish(1, {{"patchnotes", "not a list"}});
    core().fetch_manifest();
    EXPECT_EQ(core().patch_notes(), PatchNotes());
    EXPECT_EQ(content(launcher_dir / "patchnotes.json"), "[]");
}

}  // namespace
}  // namespace zunvex::test
