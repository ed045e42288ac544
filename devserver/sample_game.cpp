// The sample game, which also stands in for the launcher's installer. It writes its working folder
// and its arguments, one per line, into "<its own path>.started".

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

int main(int argc, char** argv) {
    const std::string report = std::string(argv[0]) + ".started";
    const std::string draft = report + ".draft";
    std::ofstream file(draft);
    file << std::filesystem::current_path().native() << '\n';
    for (const char* argument : std::span(argv + 1, argv + argc)) {
        file << argument << '\n';
    }
    file.close();
    std::filesystem::rename(draft, report);  // Whoever waits for the report never sees half of it.
}
