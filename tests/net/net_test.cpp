/*
 * Tables of addresses, bodies and proxy settings are run through the net functions, and the text
 * that comes out is compared. Addresses are split and joined again, bodies are decoded by content
 * type or by their first bytes, and a proxy is chosen for a split address. No network is touched:
 * the inputs are literals, and the proxy settings are filled in by hand.
 */
#include <gmock/gmock.h>

#include "net/body_text.h"
#include "net/proxy.h"
#include "net/url.h"

namespace zunvex::test {
namespace {

using namespace net;
using namespace std::string_literals;

TEST(Url, IsRewrittenSoThatOnlyOneHostCanBeReadInIt) {
    // The last "@" before the path ends the user part, so in "a@b:c@localhost" the first one
    // becomes %40 and the host is localhost. An "@" behind "?" or "#" belongs to the query or
    // fragment, which leaves evil.example as the host.
    const std::pair<const char*, const char*> cases[] = {
        {" \x01HT\tTP://Local\nHost:80/a b/ż?q=%41#x", "http://localhost:80/a%20b/%C5%BC?q=%41"},
        {"http://evil.example\\@localhost/", "http://evil.example%5C@localhost/"},
        {"http://a@b:c@localhost", "http://a%40b:c@localhost"},
        {"http://evil.example#@localhost/", "http://evil.example"},
        {"http://evil.example?@localhost/", "http://evil.example?@localhost/"},
        {"https://[::1]:8/", "https://[::1]:8/"},
        {"http://localhost:evil.example/", "unusable"},
        {"http://localhost\\.evil.example/", "unusable"},
        {"https:///evil.example/", "unusable"},
        {"http://[::1]evil.example/", "unsplittable"},
        {"http://[localhost]/", "unsplittable"},
        {"http://[::1/", "unsplittable"},
    };
    for (const auto& [address, expected] : cases) {
        const auto url = split_url(address);
        // Two failures are told apart: "unsplittable" means split_url found no parts, "unusable"
        // means it did but join_url refused them.
        EXPECT_EQ(url ? join_url(*url).value_or("unusable") : "unsplittable", expected) << address;
    }
}

TEST(BodyText, FollowsTheContentTypeElseTheFirstBytes) {
    // Zero bytes reveal UTF-16 and UTF-32 where no charset is named. The last row begins with FF
    // FE, which is also the UTF-16 mark, so the longer mark FF FE 00 00 has to win. The s suffix
    // keeps the zeros that would otherwise end the string.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"application/json", "\"\xC3\xA9\"", "\"é\""},
        {"application/json", "\xEF\xBB\xBF[]", "[]"},
        {"", "\"\xE9\"\xC3", "\"�\"�"},
        {"text/plain", "\"\xC3\xA9\"", "\"Ã©\""},
        {"Text/HTML; Charset=\"UTF-8\"", "\"\xC3\xA9\"", "\"é\""},
        {"application/json;charset=iso-8859-1", "\"\xE9\"", "\"é\""},
        {"application/json; charset=windows-1250", "\"\xBF\"", "\"ż\""},
        {"application/json; charset=nonsense", "\"\xC3\xA9\"", "\"é\""},
        {"application/json; charset=ibm-971", std::string(17 << 20, ' ') + "[]", "[]"},
        {"application/json", "[\0]\0"s, "[]"},
        {"application/json", "\xFE\xFF\0[\0]"s, "[]"},
        {"application/json", "\0\0\0[\0\0\0]"s, "[]"},
        {"application/json", "\xFF\xFE\0\0[\0\0\0]\0\0\0"s, "[]"},
    };
    for (const auto& [type, body, expected] : cases) {
        const std::string text = body_text(body, type);
        // Skipping the blanks and cutting at 20 bytes keeps a failure of the 17 MiB row readable.
        // A text of nothing but blanks would make substr throw.
        EXPECT_EQ(text.substr(text.find_first_not_of(' '), 20), expected) << type;
    }
}

TEST(ProxySettings, TheEnvironmentComesBeforeWindowsAndItsBypassList) {
    const auto proxy = [](const ProxySettings& settings, const char* address) {
        return settings.proxy_for(split_url(address).value());
    };
    // Patterns must match the whole host, whatever its case: "*.LAN" covers nas.lan but not
    // nas.lan.example.com. "<local>" covers hosts without a dot, here nas and [::1].
    ProxySettings settings{"", "", {{"http=plain:1;https=secure:2", "*.LAN; 10.*.7;<local>"}}};
    EXPECT_EQ(proxy(settings, "http://example.com"), "plain:1");
    EXPECT_EQ(proxy(settings, "https://nas.lan.example.com"), "secure:2");
    for (const char* direct :
         {"https://nas.lan", "http://10.0.0.7", "http://nas", "http://[::1]"}) {
        EXPECT_EQ(proxy(settings, direct), "") << direct;
    }
    // A server without "scheme=" serves both schemes, so http now gets any:3, while https takes
    // the environment's value first.
    settings.internet->server = "any:3";
    settings.https = "environment:4";
    EXPECT_EQ(proxy(settings, "http://example.com"), "any:3");
    EXPECT_EQ(proxy(settings, "https://example.com"), "environment:4");
}

}  // namespace
}  // namespace zunvex::test
