#include "devserver/release.h"

#include <set>

#include "core/file_check.h"
#include "core/update_list.h"

namespace zunvex::devserver {

json::Object list_of(const Path& folder, std::int64_t version) {
    const std::set<Path> entries(std::filesystem::recursive_directory_iterator(folder), {});
    json::Object files;
    for (const Path& entry : entries) {
        if (platform::is_file(entry)) {
            files['/' + platform::to_utf8(entry.lexically_relative(folder))] =
                json::Array{sha256_file(entry), platform::status_of(entry).size};
        }
    }
    return {{"format", MANIFEST_FORMAT}, {"version", version}, {"files", std::move(files)}};
}

json::Object answer_with(const json::Value& list, const SigningKey& key, const std::string& url) {
    const std::string text = json::write(list, json::Charset::Ascii);
    return {{"manifest", text}, {"signature", to_base64(key.sign(text))}, {"url", url}};
}

}  // namespace zunvex::devserver
