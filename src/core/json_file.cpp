/*
 * Reads JSON files so that failures become a null value, with a file in use told apart by an empty
 * optional.
 */
#include "core/json_file.h"

#include "platform/files.h"

namespace zunvex {

std::optional<json::Value> load_unless_in_use(const Path& path) {
    try {
        return json::parse(platform::read_file(path));
    } catch (const OsError& error) {
        // Being in use says nothing about the content, so it must not look like damage.
        return error.is_in_use() ? std::nullopt : std::optional(json::Value());
    } catch (const json::ParseError&) {
        return json::Value();
    } catch (const std::bad_alloc&) {
        return json::Value();  // Far too large to be ours.
    }
}

json::Value load_json_file(const Path& path) {
    return load_unless_in_use(path).value_or(nullptr);
}

}  // namespace zunvex
