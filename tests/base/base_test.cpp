#include <gmock/gmock.h>

#include <atomic>
#include <latch>

#include "base/json.h"
#include "base/text.h"
#include "base/threads.h"
#include "base/unicode.h"

namespace zunvex::test {
namespace {

using namespace std::string_literals;

TEST(Json, ReadsWhatTheGrammarAllowsButTheLibraryRefuses) {
    const std::pair<const char*, std::string> cases[] = {
        {R"("\ud83d")", "�"},
        {R"("a\ude00b")", "a�b"},
        {R"("\ud83d\ud83d\ude00\ud83d\u0041")", "�😀�A"},
        {R"("\\ud83d \" 1e99999999999 \ud83d")", R"(\ud83d " 1e99999999999 �)"},
        {R"("a\u0000b")", "a\0b"s},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(json::as_text(json::parse(text)), expected) << text;
    }
    EXPECT_EQ(json::items(json::parse("[true, 1e99999999999, -1E-099999999999, false]")).size(),
              4U);
}

TEST(Json, RefusesWhatIsMalformedOrNestedTooDeep) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(json::parse(nested(256)));
    for (const std::string& text : {""s, "{} x"s, "\xEF\xBB\xBF{}"s, "\"\xE9\""s, "[1,]"s, "\"\\"s,
                                    "\"\\ud83d"s, "1e"s, nested(257), nested(1'000'000)}) {
        EXPECT_THROW(json::parse(text), json::ParseError) << text.substr(0, 20);
    }
}

TEST(Json, WritesCompactlyInKeyOrderAndInAsciiOnRequest) {
    const json::Value value = json::parse(R"({"z": 1, "ż😀": ["\n", 7], "a": null})");
    EXPECT_EQ(json::write(value), R"({"z":1,"ż😀":["\n",7],"a":null})");
    EXPECT_EQ(json::write(value, json::Charset::Ascii),
              R"({"z":1,"\u017c\ud83d\ude00":["\n",7],"a":null})");
}

TEST(Text, Base64IsStrict) {
    EXPECT_EQ(from_base64(""), "");
    EXPECT_EQ(from_base64("Zg=="), "f");
    EXPECT_EQ(from_base64("Zm9vYmE="), "fooba");
    EXPECT_EQ(from_base64("+/+/"), "\xFB\xFF\xBF");
    for (const char* text :
         {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9\n", "Zm 9", "-_-_", "=m9v", "Zmé"}) {
        EXPECT_EQ(from_base64(text), std::nullopt) << text;
    }
}

TEST(Text, HexAllowsBlanksOnlyBetweenBytes) {
    EXPECT_EQ(from_hex(" 0a FF\n10"), "\x0A\xFF\x10");
    for (const char* text : {"0", "0 a", "0g", "-1", "0x10"}) {
        EXPECT_EQ(from_hex(text), std::nullopt) << text;
    }
}

TEST(Unicode, StripsCutsAndLowersByCharacter) {
    EXPECT_EQ(unicode::strip("\x1C\u0085\u00A0\u3000 a\u2028b\u200B \t\u2029"), "a\u2028b\u200B");
    EXPECT_EQ(unicode::strip(" \n"), "");
    EXPECT_EQ(unicode::first("aż😀b", 3), "aż😀");
    EXPECT_EQ(unicode::lower("/ŻÓŁW/İ.PNG"), "/żółw/i̇.png");
}

TEST(Pool, AFailureDropsTheQueueAndWaitsForWhatRuns) {
    std::atomic<int> started = 0;
    std::atomic<bool> failing_thread_ended = false;
    std::atomic<bool> survivor_finished = false;
    std::latch both_running(2);
    const auto task = [&](std::size_t index) {
        ++started;
        both_running.arrive_and_wait();
        if (index == 0) {
            ThreadScope::at_end([&] {
                failing_thread_ended = true;
                failing_thread_ended.notify_all();
            });
            throw std::range_error("first");
        }
        failing_thread_ended.wait(false);
        survivor_finished = true;
    };
    EXPECT_THROW(run_in_pool(100, 2, task), std::range_error);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(survivor_finished);
}

TEST(PerThread, EachThreadHasItsOwnValueUntilItsScopeEnds) {
    const auto counted = std::make_shared<int>();
    PerThread<std::shared_ptr<int>> storage;
    const auto* mine = &storage.get(counted);
    run_in_pool(1, 1, [&](std::size_t) { EXPECT_NE(&storage.get(counted), mine); });
    EXPECT_EQ(&storage.get(counted), mine);
    EXPECT_EQ(counted.use_count(), 2);
}

}  // namespace
}  // namespace zunvex::test
