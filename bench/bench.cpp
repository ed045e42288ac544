// The measured half of scripts/bench.
//
//   zunvex-bench make FOLDER COUNT MIN_KIB MAX_KIB  writes a game of COUNT random files
//   zunvex-bench sign FOLDER PRIVATE_KEY BASE_URL   prints the server's answer for a folder
//   zunvex-bench costly ANSWER FOLDER               writes that answer into FOLDER in several
//                                                   shapes, each made to take time or memory
//   zunvex-bench update|repair LAUNCHER_FOLDER URL  runs one update; prints its seconds and the
//                                                   number of files downloaded

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <iostream>
#include <map>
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

std::string repeated(std::string_view text, std::size_t count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

/// An object whose 131,072 keys fall into one bucket of Boost.JSON's, which salts FNV-1a with an
/// address. Each key takes one of two colliding syllables at every step.
std::string colliding_keys() {
    constexpr std::uint64_t END_OF_ADDRESS = 48;  // For Boost 1.81 and glibc.
    constexpr std::uint64_t BUCKETS = 1 << 17;
    std::mt19937 random;
    std::uint64_t hash = 0xcbf29ce484222325 + END_OF_ADDRESS;
    std::string members = R"(,"":0)";
    for (std::uint64_t keys = 1; keys < BUCKETS; keys *= 2) {
        for (std::map<std::uint64_t, std::string> seen;;) {
            std::string syllable(3, '\0');
            std::uint64_t next = hash;
            for (char& c : syllable) {
                c = static_cast<char>('a' + random() % 26);
                next = (next ^ c) * 0x100000001b3 % BUCKETS;
            }
            if (const std::string& twin = seen.emplace(next, syllable).first->second;
                twin != syllable) {
                members = boost::replace_all_copy(members, "\":", syllable + "\":") +
                          boost::replace_all_copy(members, "\":", twin + "\":");
                hash = next;
                break;
            }
        }
    }
    return '{' + members.substr(1) + '}';
}

std::string longest_notes() {
    const json::Array lines(60, (repeated("ż", 135) + std::string(465, 'x')).c_str());
    const json::Object section = {{"general", lines}, {"fixes", lines}};
    const json::Object text = {{"server", section}, {"client", section}, {"launcher", section}};
    json::Object note = text;
    note["i18n"] = {{"en", text}, {"es", text}, {"pl", text}, {"de", text}};
    json::Array notes;
    while (notes.size() < MAX_PATCH_NOTES) {
        note["id"] = std::to_string(notes.size());
        notes.push_back(note);
    }
    return json::write(notes);
}

void write_costly_answers(const Path& honest, const Path& folder) {
    const auto write = [&](const char* name, const std::string& notes) {
        std::string answer = platform::read_file(honest);
        platform::write_file(folder / name, answer.insert(1, R"("patchnotes":)" + notes + ','));
    };
    platform::create_folders(folder);
    write("colliding-keys.json", colliding_keys());
    write("tiny-values.json", '[' + repeated("0,", 33'000'000) + "0]");
    write("not-utf-8.json", '"' + repeated("\xFF", 67'000'000) + '"');
    // Just within every limit, and parsed twice for its last escape.
    const std::string nest = repeated(R"({"":)", 200) + '0' + repeated("}", 200) + ',';
    write("largest-tree.json",
          '[' + repeated(nest, 4900) + R"("\n)" + repeated("x", 62'000'000) + R"(\ud83d"])");
    write("longest-notes.json", longest_notes());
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
    } else if (words.size() == 3 && words[0] == "costly") {
        write_costly_answers(words[1], words[2]);
    } else if (words.size() == 3 && (words[0] == "update" || words[0] == "repair")) {
        measure(words[0] == "repair" ? CheckMode::Repair : CheckMode::Normal, words[1], words[2]);
    } else {
        std::cerr << "This program is run by scripts/bench.\n";
        return 2;
    }
}
