#include "core/failures.h"

#include <gtest/gtest.h>

#include <future>

namespace zunvex::test {
namespace {

using std::make_exception_ptr;

std::exception_ptr os_error(int number) {
    return make_exception_ptr(OsError(number, "error " + std::to_string(number)));
}

std::exception_ptr with_reason(const i18n::Param& reason) {
    return make_exception_ptr(LauncherError("err_download", {{"name", "a"}, {"reason", reason}}));
}

std::exception_ptr raised_while_handling(const std::exception_ptr& first) {
    try {
        std::rethrow_exception(first);
    } catch (...) {
        return os_error(winerror::ACCESS_DENIED);
    }
}

TEST(Failures, KeepTheirTypeAndNestedSentenceAcrossThreads) {
    auto elsewhere = std::async(std::launch::async, [] {
        return make_exception_ptr(
            VerificationError("err_download_check",
                              {{"name", "init.lua"},
                               {"reason", make_exception_ptr(VerificationError("err_larger"))}}));
    });
    const std::exception_ptr failure = elsewhere.get();

    EXPECT_THROW(std::rethrow_exception(failure), VerificationError);
    EXPECT_EQ(message_of(failure),
              "The downloaded init.lua failed the check: larger than in the signed update list");
    EXPECT_EQ(i18n::text("log_error", "de", {{"error", failure}}),
              "❌ Die heruntergeladene Datei init.lua hat die Prüfung nicht bestanden: "
              "größer als in der signierten Liste");
    EXPECT_EQ(i18n::text("log_error", "de", {{"error", os_error(5)}}), "❌ error 5");
}

TEST(Failures, AnAntivirusRefusalIsFoundThroughEveryKindOfLink) {
    EXPECT_TRUE(antivirus_blocked(os_error(225)));
    EXPECT_TRUE(
        antivirus_blocked(make_exception_ptr(LauncherError("err_larger", {}, os_error(226)))));
    EXPECT_TRUE(antivirus_blocked(with_reason(with_reason(os_error(226)))));
    EXPECT_TRUE(antivirus_blocked(with_reason(raised_while_handling(os_error(225)))));

    EXPECT_FALSE(antivirus_blocked(nullptr));
    EXPECT_FALSE(antivirus_blocked(raised_while_handling(os_error(32))));
    EXPECT_FALSE(antivirus_blocked(with_reason(message_of(os_error(225)))));
    EXPECT_FALSE(antivirus_blocked(with_reason(make_exception_ptr(std::bad_alloc()))));
}

}  // namespace
}  // namespace zunvex::test
