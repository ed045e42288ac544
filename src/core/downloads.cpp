/*
 * Downloads chosen files of an update list beside their targets and then moves them into place.
 * The constructor looks up each path's hash and size, fetch_all fills the part files, and install
 * moves them, so install may run only after fetch_all has succeeded. Paths that differ only in
 * capitals are marked as twins, and both steps treat them separately.
 */
#include "core/downloads.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "base/threads.h"
#include "base/unicode.h"
#include "core/client_folder.h"
#include "core/file_check.h"
#include "core/replace.h"
#include "net/url.h"

namespace zunvex {

// The base loses its trailing slashes because each path brings its own leading one: "a/b//"
// becomes "a/b".
DownloadBatch::DownloadBatch(const Path& install_dir, const Manifest& manifest,
                             const std::vector<std::string>& paths)
    : _install_dir(install_dir), _base(manifest.url, 0, manifest.url.find_last_not_of('/') + 1) {
    std::unordered_map<std::string_view, std::size_t> positions(manifest.files.size());
    for (std::size_t position = 0; position < manifest.files.size(); ++position) {
        positions.emplace(manifest.files[position].path, position);
    }
    std::unordered_set<std::string> names(paths.size());
    for (const std::string& path : paths) {
        // Throws std::out_of_range for a path that the manifest does not list.
        const std::size_t position = positions.at(path);
        const std::int64_t size = manifest.sizes[position];
        // "/Data/a" followed by "/data/A" makes the second one the twin.
        const bool is_twin = !names.insert(unicode::lower(path)).second;
        _items.push_back({path, manifest.files[position].sha256, size, is_twin});
        // Adds no more than the room left, so the sum stops at the maximum instead of overflowing.
        _total_bytes += std::min(size, INT64_MAX - _total_bytes);
    }
}

void DownloadBatch::fetch_all(const Downloader& downloader,
                              const DownloadCallback& progress) const {
    std::mutex lock;
    DownloadProgress state{.bytes_total = _total_bytes, .files_total = std::ssize(_items)};
    const BytesCallback on_bytes = [&](std::int64_t count) {
        // The lock is held during the callback too, so a slow `progress` delays every thread that
        // reports bytes.
        const std::scoped_lock guard(lock);
        state.bytes_done += count;
        if (progress) {
            progress(state);
        }
    };
    const auto fetch = [&](const Item& item) {
        downloader.check_cancel();
        const Path part = platform::with_suffix(_local_path(_install_dir, item.path), PART_SUFFIX);
        downloader._download(_base + net::percent_encode(item.path), part, item.sha256, item.size,
                             on_bytes);
        const std::scoped_lock guard(lock);
        // Makes no callback of its own; the new count goes out with the next bytes reported.
        ++state.files_done;
    };

    run_in_pool(_items.size(), DOWNLOAD_WORKERS, [&](std::size_t index) {
        if (!_items[index].is_twin) {
            fetch(_items[index]);
        }
    });
    // Afterwards, so that no two threads ever write one file.
    for (const Item& item : _items) {
        if (item.is_twin) {
            fetch(item);
        }
    }
}

void DownloadBatch::install() const {
    HashCache cache = _load_cache(_install_dir);
    try {
        for (const Item& item : _items) {
            const Path target = _local_path(_install_dir, item.path);
            // Where both names are one file, the earlier item has already moved the shared part
            // file away, and moving it again would fail. A twin whose target already matches is
            // therefore left alone.
            if (!item.is_twin || !file_matches(target, item.sha256, item.size)) {
                _replace(platform::with_suffix(target, PART_SUFFIX), target);
            }
            cache.remember(item.path, platform::status_of(target), item.sha256);
        }
    } catch (...) {
        // The files moved so far really are installed, so their entries are saved before the
        // failure goes on.
        _save_cache(_install_dir, cache);
        throw;
    }
    _save_cache(_install_dir, cache);
}

}  // namespace zunvex
