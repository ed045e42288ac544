#pragma once

#include <string>
#include <vector>

#include "core/file_download.h"
#include "core/manifest.h"
#include "core/progress.h"

namespace zunvex {

inline constexpr std::size_t DOWNLOAD_WORKERS = 8;

/// Some files of an update list on their way into the client folder. The arguments of the
/// constructor must outlive it.
class DownloadBatch {
public:
    DownloadBatch(const Path& install_dir, const Manifest& manifest,
                  const std::vector<std::string>& paths);

    /// The files' listed sizes together, or the largest std::int64_t if that is less.
    std::int64_t total_bytes() const { return _total_bytes; }

    /// Brings every file into its ".part" file, verified, or throws the first file's failure. No
    /// client file is touched. `progress` runs on the pool's threads, one call at a time.
    void fetch_all(const Downloader& downloader, const DownloadCallback& progress) const;

    /// Moves the ".part" files into place, in order, and enters them in the hash cache. On an
    /// OsError the files before the failing one are installed and the others stay as ".part".
    void install() const;

private:
    struct Item {
        std::string_view path;
        std::string_view sha256;
        std::int64_t size;
        /// An earlier item is this path in other capitals: on Windows, the very same file.
        bool is_twin;
    };

    const Path& _install_dir;
    std::string _base;
    std::vector<Item> _items;
    std::int64_t _total_bytes = 0;
};

}  // namespace zunvex
