// Signs a folder's list and serves it on loopback until it is ended. Prints its address first.

#include <iostream>

#include "devserver/release.h"
#include "devserver/server.h"
#include "platform/files.h"

namespace zunvex::devserver {
namespace {

constexpr const char* USAGE =
    "usage: zunvex-devserver FOLDER PRIVATE_KEY [OPTION VALUE]...\n"
    "  --notes FILE   the patch notes to send, as JSON\n"
    "  --pace MS      pause this long before every 64 KiB of a file\n"
    "  --https FILE   speak HTTPS, and write the certificate to trust into FILE\n";

void serve(const Path& folder, const SigningKey& key, std::map<std::string, std::string> options) {
    std::optional<Certificate> certificate;
    if (options.contains("--https")) {
        platform::write_file(options["--https"], certificate.emplace().pem());
    }
    Server server(folder, certificate);
    if (options.contains("--pace")) {
        server.set_pace(std::chrono::milliseconds(std::stoi(options["--pace"])));
    }
    json::Object answer = answer_with(list_of(folder, 1), key, server.address(Server::FILES_PATH));
    if (options.contains("--notes")) {
        answer["patchnotes"] = json::parse(platform::read_file(options["--notes"]));
    }
    server.set_answer(json::write(answer));

    std::cout << server.address(Server::ANSWER_PATH) << std::endl;
    while (server.pause()) {
    }
}

}  // namespace
}  // namespace zunvex::devserver

int main(int argc, char** argv) {
    using namespace zunvex::devserver;
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << USAGE;
        return 2;
    }
    std::map<std::string, std::string> options;
    for (int i = 3; i < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    try {
        serve(argv[1], SigningKey::load(argv[2]), options);
    } catch (const std::exception& error) {
        std::cerr << "zunvex-devserver: " << error.what() << '\n';
        return 1;
    }
}
