/*
 * Decides which listed files are out of date, and hashes files for that and for downloads.
 * compare_files goes through the manifest in order, and is_current settles each file by the
 * cheapest evidence first: size, then a cached hash, then a full read. Hashes found on the way go
 * into a fresh cache rather than the old one, so entries for files that are no longer listed drop
 * out.
 */
#include "core/file_check.h"

#include "base/sha2.h"
#include "base/text.h"
#include "base/threads.h"
#include "core/client_folder.h"

namespace zunvex {
namespace {

constexpr std::size_t READ_BUFFER_SIZE = 1 << 20;
constexpr std::size_t CHECKPOINT_INTERVAL = 250;

PerThread<std::vector<char>> _read_buffer;

std::optional<std::string> try_sha256_file(const Path& path) {
    try {
        return sha256_file(path);
    } catch (const OsError&) {
        return std::nullopt;
    }
}

bool is_current(const Path& local, const ListedFile& file, std::int64_t size,
                const HashCache& known, HashCache& seen) {
    const auto status = platform::try_status_of(local);
    if (!status || status->size != size) {
        return false;
    }
    const auto judge = [&](std::string_view hash) {
        // Remembered even when it differs from the listed hash: a file that is wrong but unchanged
        // can then be rejected next time without being read.
        seen.remember(file.path, *status, hash);
        return hash == file.sha256;
    };
    if (const auto cached = known.hash_of(file.path, *status)) {
        return judge(*cached);
    }
    const auto computed = try_sha256_file(local);
    return computed && judge(*computed);
}

}  // namespace

std::string sha256_file(const Path& path) {
    std::vector<char>& buffer = _read_buffer.get(READ_BUFFER_SIZE);
    platform::File file(path, platform::File::Mode::Read);
    Sha2 hash(Sha2::Variant::Sha256);
    while (const std::size_t count = file.read(buffer)) {
        hash.update({buffer.data(), count});
    }
    return to_hex(hash.finish());
}

bool file_matches(const Path& path, std::string_view sha256, std::int64_t size) {
    const auto status = platform::try_status_of(path);
    // An unreadable file gives an empty optional, which equals no hash, so it counts as a
    // mismatch.
    return status && status->size == size && try_sha256_file(path) == sha256;
}

Comparison compare_files(const Path& install_dir, const Manifest& manifest, const HashCache& known,
                         const std::function<void(std::size_t done)>& checkpoint) {
    Comparison result;
    result.cache.reserve(manifest.files.size());
    for (std::size_t index = 0; index < manifest.files.size(); ++index) {
        if (index % CHECKPOINT_INTERVAL == 0) {
            checkpoint(index);
        }
        const ListedFile& file = manifest.files[index];
        // The sizes run parallel to the files: the same index must name the same file in both.
        if (!is_current(_local_path(install_dir, file.path), file, manifest.sizes[index], known,
                        result.cache)) {
            result.outdated.push_back(file.path);
        }
    }
    return result;
}

}  // namespace zunvex
