#include "net/http_client.h"

#include <gmock/gmock.h>

#include "tests/support/http.h"

namespace zunvex::test {
namespace {

using devserver::Certificate;
using testing::ElementsAre;

class Http : public testing::Test {
protected:
    /// The body, or the kind of the failure.
    std::string fetch(const net::Request& request) {
        if (!client) {
            client.emplace(options);
        }
        std::string body;
        try {
            client->send(request, {[&](const net::Response& head) {
                                       response = head;
                                       head.raise_for_status();
                                   },
                                   [&](std::string_view piece) { body += piece; }});
        } catch (const net::HttpError& error) {
            return error.kind();
        }
        return body;
    }

    std::string get(const std::string& path) { return fetch({server.address(path)}); }

    NoProxy no_proxy;
    Server server{{}};
    net::HttpClient::Options options{"Agent/1", "", 30s};
    std::optional<net::HttpClient> client;
    net::Response response;
};

TEST_F(Http, RedirectsAreFollowedOnOneConnectionAndEveryHopIsKnown) {
    server.intercept("/a/post", redirecting_to("kept", 307));
    server.intercept("/a/kept", redirecting_to(server.address("/b c"), 302));
    server.intercept("/b c", replying("done"));
    EXPECT_EQ(fetch({server.address("/a/post"), "{}"}), "done");
    EXPECT_THAT(response.hops, ElementsAre(server.address("/a/post"), server.address("/a/kept"),
                                           server.address("/b c")));

    std::vector<std::string> seen;
    std::set<int> ports;
    for (const httplib::Request& request : server.take_requests()) {
        seen.push_back(request.method + request.body + request.get_header_value("Content-Type"));
        ports.insert(request.remote_port);
    }
    EXPECT_THAT(seen, ElementsAre("POST{}application/json", "POST{}application/json", "GET"));
    EXPECT_EQ(ports.size(), 1U);
}

TEST_F(Http, ThirtyRedirectsAreFollowedAndNoMore) {
    server.intercept("/0", replying("arrived"));
    for (int i = 1; i <= 31; ++i) {
        server.intercept('/' + std::to_string(i), redirecting_to(std::to_string(i - 1)));
    }
    EXPECT_EQ(get("/30"), "arrived");
    EXPECT_EQ(get("/31"), "TooManyRedirects");
}

TEST_F(Http, AnEndlessRedirectBodyIsNotWaitedFor) {
    server.intercept("/from", [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_redirect("/to");
        endless("image/png")(request, reply);
    });
    server.intercept("/to", replying("arrived"));
    EXPECT_EQ(get("/from"), "arrived");
}

TEST_F(Http, TheTimeOutIsOnSilenceAndNotOnDuration) {
    options.timeout = 1500ms;
    const std::string body(40, 'x');
    server.intercept("/slow", trickling(server, body, 50ms));
    server.intercept("/silent", silent(server));
    server.intercept("/stalled", stalling_after(server, "half"));
    EXPECT_EQ(get("/slow"), body);
    EXPECT_EQ(get("/silent"), "Timeout");
    EXPECT_EQ(get("/stalled"), "Timeout");
}

TEST_F(Http, FailuresHaveTheirKindsAndLeaveTheClientUsable) {
    server.intercept("/cut", cut_after("half"));
    server.intercept("/garbled", replying("not gzip at all", {{"Content-Encoding", "gzip"}}));
    server.intercept("/fine", replying("fine"));
    EXPECT_EQ(get("/missing"), "HttpStatus");
    EXPECT_EQ(get("/cut"), "BrokenTransfer");
    EXPECT_EQ(get("/garbled"), "BrokenTransfer");
    EXPECT_EQ(fetch({"http://127.0.0.1:1/"}), "ConnectionError");
    EXPECT_EQ(fetch({"https://"}), "InvalidAddress");
    EXPECT_EQ(fetch({"file:///etc/passwd"}), "InvalidAddress");
    EXPECT_EQ(get("/fine"), "fine");
}

TEST_F(Http, AFoldedFirstHeaderLineAfterAnotherResponseDoesNoHarm) {
    server.intercept("/first", replying("first"));
    server.intercept("/folded", replying("folded", {{" A", std::string(300, 'a')}}));
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(get("/first"), "first");
        EXPECT_THAT(get("/folded"), testing::AnyOf("folded", "BrokenTransfer"));
    }
}

TEST_F(Http, EndlessTrailersEndTheRequest) {
    server.intercept("/", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_header("Transfer-Encoding", "chunked");
        reply.set_content_provider("image/png", [](std::size_t offset, httplib::DataSink& sink) {
            const std::string line = offset == 0 ? "0" : "a: " + std::string(500, 'b');
            return offset < 10'000'000 && sink.write((line + "\r\n").data(), line.size() + 2);
        });
    });
    client.emplace(options);
    EXPECT_THAT(
        [&] {
            client->send({server.address("/")}, {[](auto&&) {}, [](auto&&) {}});
        },
        testing::ThrowsMessage<net::HttpError>(testing::HasSubstr("header is too large")));
}

TEST_F(Http, ContentEncodingIsUndone) {
    const std::string text(300'000, 'z');
    server.intercept("/text", [&](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(text, "text/plain");  // httplib compresses a text when it may.
    });
    EXPECT_EQ(get("/text"), text);
    EXPECT_THAT(server.take_requests().at(0).get_header_value("Accept-Encoding"),
                testing::HasSubstr("gzip"));
}

TEST_F(Http, ATlsConnectionIsReusedToo) {
    const Certificate certificate;
    Server secure({}, certificate);
    secure.intercept("/", replying("again"));
    options.root_certificates = certificate.pem();
    EXPECT_EQ(fetch({secure.address("/")}), "again");
    EXPECT_EQ(fetch({secure.address("/")}), "again");
    const std::vector<httplib::Request> requests = secure.take_requests();
    EXPECT_EQ(requests.at(0).remote_port, requests.at(1).remote_port);
}

TEST_F(Http, OnlyOwnRootsAndTheRightHostNameAreTrusted) {
    const Certificate trusted;
    const Certificate misnamed("DNS:other.example");
    const Certificate stranger;
    // OpenSSL's own ways of finding roots must not count.
    const TempFolder folder;
    put(folder / "stranger.pem", stranger.pem());
    const ScopedVariable file("SSL_CERT_FILE", (folder / "stranger.pem").native());
    const ScopedVariable bundle("CURL_CA_BUNDLE", (folder / "stranger.pem").native());

    const auto reach = [&](const Certificate& served, const Certificate& root) {
        Server secure({}, served);
        secure.intercept("/", redirecting_to(server.address("/plain")));
        options.root_certificates = root.pem();
        const std::string result = fetch({secure.address("/")});
        client.reset();
        return result;
    };
    server.intercept("/plain", replying("reached"));
    EXPECT_EQ(reach(trusted, trusted), "reached");
    EXPECT_EQ(reach(stranger, trusted), "TlsError");
    EXPECT_EQ(reach(misnamed, misnamed), "TlsError");
}

}  // namespace
}  // namespace zunvex::test
