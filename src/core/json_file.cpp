#include "core/json_file.h"

#include "core/client_folder.h"
#include "platform/files.h"

namespace zunvex {

json::Value load_json_file(const Path& path) {
    try {
        return json::parse(platform::read_file(path));
    } catch (const Failure&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;  // Far too large to be ours.
    }
}

void save_json_file(const Path& path, std::string_view text) {
    const Path draft = platform::with_suffix(path, TMP_SUFFIX);
    platform::create_folders(path.parent_path());
    platform::write_file(draft, text);
    platform::rename(draft, path);
}

}  // namespace zunvex
