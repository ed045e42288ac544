/*
 * Sends requests through net::HttpClient to local servers that redirect, stall, break off or
 * present wrong certificates. fetch() makes the client from `options` at its first call and keeps
 * it, so that later requests can reuse its connections; a test therefore sets options and roots
 * before that. A failure comes back as the kind of the HttpError, in place of the body. The
 * client's port, as the server saw it, tells whether a connection was reused.
 */
#include "net/http_client.h"

#include <gmock/gmock.h>
#include <openssl/pem.h>

#include "base/text.h"
#include "core/host.h"
#include "tests/support/http.h"

namespace zunvex::test {
namespace {

using devserver::Certificate;
using testing::ElementsAre;
using testing::HasSubstr;

class Http : public testing::Test {
protected:
    /// The body, or the kind of the failure.
    std::string fetch(const net::Request& request) {
        if (!client) {
            client.emplace(options);
        }
        std::string body;
        try {
            // The head is kept before raise_for_status() can throw, so `response` is known after a
            // bad status too. Exceptions of other types pass through fetch(), which the cancel
            // test relies on.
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

    void trust(const std::string& pem) { options.roots = std::make_shared<net::TrustedRoots>(pem); }

    NoProxy no_proxy;
    // Declared before the client and so destroyed after it.
    Server server{{}};
    net::HttpClient::Options options{"Agent/1", std::make_shared<net::TrustedRoots>(""), 30s};
    std::optional<net::HttpClient> client;
    net::Response response;
};

TEST_F(Http, RedirectsAreFollowedOnOneConnectionAndEveryHopIsKnown) {
    // "kept" is relative to /a/post and becomes /a/kept. The 307 keeps the method and the body,
    // the 302 turns the POST into a GET without one.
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
        // A connection has one client port, so a single port means that all three requests shared
        // it.
        ports.insert(request.remote_port);
    }
    EXPECT_THAT(seen, ElementsAre("POST{}application/json", "POST{}application/json", "GET"));
    EXPECT_EQ(ports.size(), 1U);
}

TEST_F(Http, ThirtyRedirectsAreFollowedAndNoMore) {
    server.intercept("/0", replying("arrived"));
    // Each path leads to the next lower one, so /30 takes 30 redirects and /31 one too many.
    for (int i = 1; i <= 31; ++i) {
        server.intercept('/' + std::to_string(i), redirecting_to(std::to_string(i - 1)));
    }
    EXPECT_EQ(get("/30"), "arrived");
    EXPECT_EQ(get("/31"), "TooManyRedirects");
}

TEST_F(Http, AnEndlessRedirectBodyIsNotWaitedFor) {
    server.intercept("/from", [](const httplib::Request& request, httplib::Response& reply) {
        // The redirect comes with a body without end, so the client must move on without reading
        // it through.
        reply.set_redirect("/to");
        endless("image/png")(request, reply);
    });
    server.intercept("/to", replying("arrived"));
    EXPECT_EQ(get("/from"), "arrived");
}

TEST_F(Http, TheTimeOutIsOnSilenceAndNotOnDuration) {
    options.timeout = 1500ms;
    // At 50 ms a character this takes 2 s, longer than the time-out of 1.5 s, but without a
    // silence that long.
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
    // After six failures the same client still works.
    EXPECT_EQ(get("/fine"), "fine");
}

TEST_F(Http, AFoldedFirstHeaderLineAfterAnotherResponseDoesNoHarm) {
    server.intercept("/first", replying("first"));
    // A header line that starts with a space continues the one before it, and in this answer there
    // is none. Either outcome will do, as long as nothing of the first answer gets mixed in.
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
            // Chunks written by hand: the 0 ends the body, and then trailer lines follow without
            // the empty line that would end them. The limit of 10,000,000 stops the server if the
            // client does not hang up.
            const std::string line = offset == 0 ? "0" : "a: " + std::string(500, 'b');
            return offset < 10'000'000 && sink.write((line + "\r\n").data(), line.size() + 2);
        });
    });
    client.emplace(options);
    EXPECT_THAT(
        [&] {
            client->send({server.address("/")}, {[](auto&&) {}, [](auto&&) {}});
        },
        testing::ThrowsMessage<net::HttpError>(HasSubstr("header is too large")));
}

TEST_F(Http, ACompressionIsUndoneAndAnyOtherLabelIsIgnored) {
    const std::string gzipped =
        from_hex("1f8b08000000000002034bca4fa90400b20ba8db04000000").value();
    // Where two requests are expected, the client asks again, and the second still carries the
    // body and accepts gzip. The last label claims one compression more than was applied, so
    // undoing it fails.
    const std::tuple<const char*, std::string, const char*, std::size_t> cases[] = {
        // label, as sent, as received, requests
        {"gzip", gzipped, "body", 1},   {"aws-chunked", "body", "body", 2},
        {"UTF-8", "body", "body", 1},   {"identity, GZip", gzipped, "body", 2},
        {"chunked", "body", "body", 2}, {"gzip, gzip", gzipped, "BrokenTransfer", 1},
    };
    for (const auto& [label, sent, received, requests] : cases) {
        server.intercept("/", replying(sent, {{"Content-Encoding", label}}));
        EXPECT_EQ(fetch({server.address("/"), "{}"}), received) << label;
        const std::vector<httplib::Request> seen = server.take_requests();
        ASSERT_EQ(seen.size(), requests) << label;
        EXPECT_EQ(seen.back().body, "{}");
        EXPECT_THAT(seen.back().get_header_value("Accept-Encoding"), HasSubstr("gzip"));
    }
}

TEST_F(Http, ACancelEndsARequestWhateverTheServerDoes) {
    struct Closed {};
    int polls = 0;
    // Throwing at the 12th poll lets the request get under way first. A type of the test's own
    // shows that the exception comes out of the client unchanged.
    options.check_cancel = [&] {
        if (++polls == 12) {
            throw Closed();
        }
    };
    server.intercept("/silent", silent(server));
    // A gzip header whose file name goes on and on, so that no piece of a body ever arrives.
    server.intercept("/drip", [&](const httplib::Request& request, httplib::Response& reply) {
        reply.set_header("Content-Encoding", "gzip");
        trickling(server, "\x1F\x8B\x08\x08" + std::string(500, 'a'), 20ms)(request, reply);
    });
    // Bound but never run, so a TLS handshake with it gets no reply.
    httplib::Server never_accepts;
    const int port = never_accepts.bind_to_any_port("127.0.0.1");
    trust(Certificate().pem());

    // An answered request first: httplib sets itself up in it, and only through the answer does
    // ThreadSanitizer see that its other threads come later.
    for (const std::string& address : {server.address("/drip"), server.address("/silent"),
                                       "https://127.0.0.1:" + std::to_string(port)}) {
        polls = 0;
        EXPECT_THROW(fetch({address}), Closed) << address;
    }
}

TEST_F(Http, ATlsConnectionIsReusedToo) {
    const Certificate certificate;
    Server secure({}, certificate);
    secure.intercept("/", replying("again"));
    trust(certificate.pem());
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

    // Tries the certificate twice, first on a server and then on an https proxy, and gives both
    // results. A proxy is sent the whole address as its target, hence the second intercept. The
    // client is reset in between so that the next one starts without old connections and with the
    // proxy variable set, and again at the end because `secure` goes away.
    const auto reach = [&](const Certificate& served, const Certificate& root) {
        Server secure({}, served);
        secure.intercept("/", redirecting_to(server.address("/plain")));
        secure.intercept(server.address("/plain"), replying("proxied"));
        trust(Host::real().root_certificates + root.pem());
        const std::string as_server = fetch({secure.address("/")});
        client.reset();
        const ScopedVariable proxy("http_proxy", secure.address(""));
        const std::string as_proxy = get("/plain");
        client.reset();
        return as_server + ' ' + as_proxy;
    };
    server.intercept("/plain", replying("reached"));
    EXPECT_EQ(reach(trusted, trusted), "reached proxied");
    // Here the certificate is not among the roots; in the next case it is, but it is made out to
    // another host.
    EXPECT_EQ(reach(stranger, trusted), "TlsError TlsError");
    EXPECT_EQ(reach(misnamed, misnamed), "TlsError TlsError");
}

// No test can sign with a root of the system. But a certificate that only claims one as its issuer
// is refused for another reason where that root is known than where it is not.
TEST_F(Http, TheSystemsRootsAreNotEvenLookedAt) {
    const std::string pem = platform::read_file("/etc/ssl/certs/ISRG_Root_X2.pem");
    const std::shared_ptr<BIO> input(BIO_new_mem_buf(pem.c_str(), -1), &BIO_free);
    const std::shared_ptr<X509> root(PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr),
                                     &X509_free);
    const Certificate pretender;
    X509_set_issuer_name(pretender.x509.get(), X509_get_subject_name(root.get()));
    // The new issuer name changes what the signature covers, so the certificate is signed again,
    // with its own key and not the root's.
    X509_sign(pretender.x509.get(), pretender.key.get(), EVP_sha256());
    const Server secure({}, pretender);

    const auto refusal = [&](const std::string& own_roots) -> std::string {
        trust(own_roots);
        // The handshake fails before a response arrives, so the callbacks can stay empty.
        const auto send = [&] { net::HttpClient(options).send({secure.address("/")}, {}); };
        return thrown<net::HttpError>(send).value().what();
    };
    // Given the root, the client finds the issuer and objects to something else. Given an
    // unrelated one, it must not find the issuer, although the system has it.
    EXPECT_THAT(refusal(pem), testing::Not(HasSubstr("unable to get local issuer")));
    EXPECT_THAT(refusal(Certificate().pem()), HasSubstr("unable to get local issuer"));
}

}  // namespace
}  // namespace zunvex::test
