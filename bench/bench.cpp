// The measured half of scripts/bench.
//
//   zunvex-bench make FOLDER COUNT MIN_KIB MAX_KIB  writes a game of COUNT random files
//   zunvex-bench sign FOLDER PRIVATE_KEY BASE_URL   prints the server's answer for a folder
//   zunvex-bench update|repair LAUNCHER_FOLDER URL  runs one update; prints its seconds and the
//                                                   number of files downloaded

#include <algorithm>
#include <iostream>
#include <random>

#include "core/launcher_core.h"
#include "devserver/release.h"
#include "platform/files.h"

namespace zunvex {
namespace {

void make(const Path& folder, int count, std::size_t min_kib, std::size_t max_kib) {
    constexpr int FILES_PER_FOLDER = 100;
    constexpr std::array ESSENTIALS = {"ZunvexC.exe", "init.lua", "modules/game.lua"};
    std::mt19937 random;
    std::string noise(max_kib * 1024, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    std::uniform_int_distribution size(min_kib * 1024, max_kib * 1024);
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        const Path file =
            folder / (i < std::ssize(ESSENTIALS)
                          ? ESSENTIALS.at(i)
                          : "data/" + std::to_string(i / FILES_PER_FOLDER) + '/' + number + ".bin");
        platform::create_folders(file.parent_path());
        platform::write_file(file, (number + noise).substr(0, size(random)));
    }
}

void sign(const Path& folder, const Path& private_key, const std::string& base_url) {
    std::cout << json::write(devserver::answer_with(
        devserver::list_of(folder, 1), devserver::SigningKey::load(private_key), base_url));
}

void measure(CheckMode mode, const Path& launcher_dir, const std::string& url) {
    platform::create_folders(launcher_dir);
    platform::write_file(launcher_dir / "portable.flag", "");
    Host host = Host::real();
    host.executable = launcher_dir / "zunvex-launcher";
    LauncherCore core(json::Object{{"updater_url", url}}, host);

    const auto start = std::chrono::steady_clock::now();
    core.fetch_manifest();
    const SyncResult result = core.sync(
        mode, [](auto&&...) {}, [](int) {});
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    std::cout << time.count() << ' ' << result.downloaded << '\n';
}

}  // namespace
}  // namespace zunvex

int main(int argc, char** argv) {
    using namespace zunvex;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 5 && words[0] == "make") {
        make(words[1], std::stoi(words[2]), std::stoul(words[3]), std::stoul(words[4]));
    } else if (words.size() == 4 && words[0] == "sign") {
        sign(words[1], words[2], words[3]);
    } else if (words.size() == 3 && (words[0] == "update" || words[0] == "repair")) {
        measure(words[0] == "repair" ? CheckMode::Repair : CheckMode::Normal, words[1], words[2]);
    } else {
        std::cerr << "This program is run by scripts/bench.\n";
        return 2;
    }
}
