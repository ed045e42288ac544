/*
 * Finds client files that the update list does not name, and deletes them. _leftovers fills a
 * Search with the listed paths, then applies two rules: in the top folder only certain names are
 * candidates, while the managed folders are searched to the bottom. Paths are compared in
 * lowercase published form, with a leading slash. delete_leftovers removes what was found and then
 * clears away empty sub-folders.
 */
#include "core/leftovers.h"

#include <boost/unordered/unordered_flat_set.hpp>

#include <algorithm>
#include <array>
#include <deque>

#include "base/unicode.h"
#include "core/client_folder.h"
#include "platform/files.h"

namespace zunvex {
namespace {

using Kind = platform::FolderEntry::Kind;

// Any unlisted file below these folders counts as a leftover, including one the player put there.
// Adding a name here exposes that whole folder to deletion.
constexpr std::array<std::string_view, 3> MANAGED_DIRS = {"data", "modules", "mods"};
// Found only when the list does not name them, so a list that brings such a file back also
// protects it.
constexpr std::array<std::string_view, 1> RETIRED_ROOT_FILES = {"zeroruva.exe"};

/// Nothing for a folder that is missing, cannot be listed, or is a link.
std::vector<platform::FolderEntry> entries_of(const Path& folder) {
    try {
        // A link could lead out of the client folder, and files elsewhere would then be offered
        // for deletion.
        if (!platform::is_link(folder)) {
            return platform::list_folder(folder);
        }
    } catch (const OsError&) {
    }
    return {};
}

class Search {
public:
    explicit Search(const std::vector<ListedFile>& files) {
        _known.reserve(files.size());
        for (const ListedFile& file : files) {
            // The set holds views into these strings. A deque leaves its elements in place when it
            // grows at the end; a vector would move them, and the views of short strings would
            // dangle.
            _known.insert(_names.emplace_back(unicode::lower(file.path)));
        }
    }

    void look_at_top(const Path& install_dir) {
        // Listed directly, not through entries_of: a failure here reaches the caller instead of
        // passing for an empty folder.
        for (const platform::FolderEntry& entry : platform::list_folder(install_dir)) {
            const std::string name = platform::to_utf8(entry.name);
            if (name.ends_with(OLD_SUFFIX) || name.ends_with(PART_SUFFIX)) {
                look_at_top_file(install_dir / entry.name, name);
            }
        }
        for (const std::string_view name : RETIRED_ROOT_FILES) {
            look_at_top_file(install_dir / platform::path_from_utf8(name), name);
        }
    }

    // `published` must name the same folder as `folder` and end in a slash. For data it is
    // "/data/", so the file a.bin in its sub-folder maps is looked up as "/data/maps/a.bin".
    // Entries that are neither file nor folder are passed over.
    void walk(const Path& folder, const std::string& published) {
        std::vector<Path> sub_folders;
        for (platform::FolderEntry& entry : entries_of(folder)) {
            if (entry.kind == Kind::Folder) {
                sub_folders.push_back(std::move(entry.name));
            } else if (entry.kind == Kind::File &&
                       !is_known(published + platform::to_utf8(entry.name))) {
                _found.push_back(folder / entry.name);
            }
        }
        for (const Path& name : sub_folders) {
            walk(folder / name, published + platform::to_utf8(name) + '/');
        }
    }

    std::vector<Path> take_found() { return std::move(_found); }

private:
    bool is_known(std::string_view published) const {
        return _known.contains(unicode::lower(published));
    }

    void look_at_top_file(const Path& path, std::string_view name) {
        // The slash turns a bare name into published form; without it no listed file would be
        // recognised and all candidates would count as leftovers.
        if (!is_known('/' + std::string(name)) && platform::is_file(path)) {
            _found.push_back(path);
        }
    }

    std::deque<std::string> _names;  // Freed in order, which keeps a large heap tidy.
    boost::unordered_flat_set<std::string_view> _known;
    std::vector<Path> _found;
};

void remove_empty_sub_folders(const Path& folder) {
    for (const platform::FolderEntry& entry : entries_of(folder)) {
        if (entry.kind == Kind::Folder) {
            // Children go first, so a folder that held nothing but empty folders is empty itself
            // when its turn comes. The removal must refuse a folder that still has contents,
            // because it is tried on each one.
            remove_empty_sub_folders(folder / entry.name);
            platform::try_remove_folder(folder / entry.name);
        }
    }
}

}  // namespace

std::vector<Path> _leftovers(const Path& install_dir, const std::vector<ListedFile>& files) {
    Search search(files);
    // Before the first installation there is no folder to list; the walks below then find nothing
    // either.
    if (platform::is_folder(install_dir)) {
        search.look_at_top(install_dir);
    }
    for (const std::string_view name : MANAGED_DIRS) {
        search.walk(install_dir / platform::path_from_utf8(name), '/' + std::string(name) + '/');
    }
    return search.take_found();
}

std::int64_t delete_leftovers(const Path& install_dir, const std::vector<Path>& leftovers) {
    // Files that cannot be deleted are left out of the count and do not stop the rest.
    const std::int64_t deleted = std::ranges::count_if(leftovers, platform::try_remove_file);
    // Has to follow the deletions, which may have emptied folders. The managed folders themselves
    // stay.
    for (const std::string_view name : MANAGED_DIRS) {
        remove_empty_sub_folders(install_dir / platform::path_from_utf8(name));
    }
    return deleted;
}

}  // namespace zunvex
