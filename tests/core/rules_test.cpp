#include "core/rules.h"

#include "tests/support/world.h"

namespace zunvex::test {
namespace {

using testing::HasSubstr;

TEST(AddressRule, PlainHttpLeadsOnlyToThisPcWhenHttpsIsRequired) {
    constexpr const char* FINE = "no failure";
    constexpr const char* HTTPS = "err_https_required";
    constexpr const char* INVALID = "err_invalid_answer";
    const char* const cases[][3] = {
        // address, lenient, strict
        {"HTTPS://example.com", FINE, FINE},
        {"https:", FINE, FINE},
        {"http://user@LocalHost:8080/x", FINE, FINE},
        {"http://127.0.0.1", FINE, FINE},
        {"http://[::1]:80", FINE, FINE},
        {"http://example.com", FINE, HTTPS},
        {"http://127.0.0.2", FINE, HTTPS},
        {"http://localhost.", FINE, HTTPS},
        {"http://localhost@example.com", FINE, HTTPS},
        {"http://example.com/@localhost", FINE, HTTPS},
        {"http://[::1", INVALID, INVALID},
        {"ftp://localhost", INVALID, INVALID},
        {"example.com/x", INVALID, INVALID},
        {"", INVALID, INVALID},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(failure_of([&] { AddressRule{false}._check_url(row[0]); }), HasSubstr(row[1]))
            << row[0];
        EXPECT_THAT(failure_of([&] { AddressRule{true}._check_url(row[0]); }), HasSubstr(row[2]))
            << row[0];
    }
}

TEST(PathRule, APublishedPathCannotLeaveTheClientFolderOrBeTheCache) {
    for (const char* path : {"/init.lua", "/data/a b/c.png", "/modules/.hidden", "/é\x7F",
                             "/launcher_files.json.old", "/my_launcher_files.json"}) {
        EXPECT_TRUE(_safe_path(path)) << path;
    }
    for (const char* path : {"",
                             "/",
                             "init.lua",
                             "/data/",
                             "/data//x",
                             "/data/./x",
                             "/data/../x",
                             "/x.",
                             "/x /y",
                             "/ x",
                             "/C:/x",
                             "/a\\b",
                             "/a?",
                             "/a*",
                             "/a|b",
                             "/a\"",
                             "/<a",
                             "/a>",
                             "/a\tb",
                             "/LAUNCHER_FILES.JSON",
                             "/data/launcher_files.json"}) {
        EXPECT_FALSE(_safe_path(path)) << path;
    }
}

TEST(DiskNames, TwoPathsThatMeetOnDiskAreRefusedInEitherOrder) {
    const auto coexist = [](const char* first, const char* second, const char* second_hash = "2") {
        DiskNames names(2);
        return names.claim(first, "1") && names.claim(second, second_hash);
    };
    const std::pair<const char*, const char*> colliding[] = {
        {"/a", "/A.PART"}, {"/data/ż", "/DATA/Ż"}, {"/data/a", "/data/A/b/c"}, {"/a", "/a.part/b"}};
    for (const auto& [one, other] : colliding) {
        EXPECT_FALSE(coexist(one, other)) << one;
        EXPECT_FALSE(coexist(other, one)) << other;
    }
    EXPECT_FALSE(coexist("/a", "/Launcher_Files.json.TMP"));

    EXPECT_TRUE(coexist("/a", "/A", "1"));
    EXPECT_TRUE(coexist("/a", "/b.part"));
    EXPECT_TRUE(coexist("/a/b", "/a.part"));
    EXPECT_TRUE(coexist("/a", "/data/launcher_files.json.tmp"));
}

}  // namespace
}  // namespace zunvex::test
