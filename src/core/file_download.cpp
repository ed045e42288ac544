/*
 * Fetches one file with a limited number of tries. _download first accepts a file that already
 * matches; otherwise try_once streams the response to disk while counting and hashing it, and the
 * last failure becomes the error the player reads. The byte reports add up to the full size on
 * success and to zero on failure.
 */
#include "core/file_download.h"

#include "base/sha2.h"
#include "base/text.h"
#include "core/client_folder.h"
#include "core/failures.h"
#include "core/file_check.h"
#include "platform/files.h"

namespace zunvex {
namespace {

/// The name by which the player knows the file that is downloaded into `dest`.
std::string display_name(const Path& dest) {
    std::string name = platform::to_utf8(dest.filename());
    for (const std::string_view suffix : {PART_SUFFIX, std::string_view(".new")}) {
        if (name.ends_with(suffix)) {
            return name.substr(0, name.size() - suffix.size());
        }
    }
    return name;
}

void try_once(const Downloader& downloader, const std::string& url, const Path& dest,
              std::string_view sha256, std::int64_t size, const BytesCallback& on_bytes) {
    std::int64_t received = 0;
    Sha2 hash(Sha2::Variant::Sha256);
    std::optional<platform::File> file;
    const auto on_head = [&](const net::Response& response) {
        response.raise_for_status();
        downloader.rule._check_redirects(response);
        // Opened only once the status and the redirects have passed, so a refused response does
        // not overwrite the file.
        file.emplace(dest, platform::File::Mode::Overwrite);
    };
    const auto on_piece = [&](std::string_view piece) {
        downloader.check_cancel();
        // Tested before writing, so the file never grows past its listed size: with 90 of 100
        // bytes received, a piece of 11 is refused.
        if (std::ssize(piece) > size - received) {
            throw VerificationError("err_larger");
        }
        file->write(piece);
        hash.update(piece);
        received += std::ssize(piece);
        on_bytes(std::ssize(piece));
    };
    try {
        platform::create_folders(dest.parent_path());
        downloader.session().send({url}, {on_head, on_piece});
        file->close();
        if (received != size || to_hex(hash.finish()) != sha256) {
            throw VerificationError("err_mismatch");
        }
    } catch (...) {
        // Takes back what this try reported: after 40 bytes the caller is told -40, and the next
        // try counts from the same total.
        on_bytes(-received);
        throw;
    }
}

}  // namespace

std::int64_t Downloader::_download(const std::string& url, const Path& dest,
                                   std::string_view sha256, std::int64_t size,
                                   const BytesCallback& on_bytes) const {
    if (file_matches(dest, sha256, size)) {
        on_bytes(size);
        return size;
    }

    std::exception_ptr last_failure;
    bool failed_the_check = false;
    for (int tries = 0; tries < RETRIES; ++tries) {
        try {
            try_once(*this, url, dest, sha256, size, on_bytes);
            return size;
        } catch (const Cancelled&) {
            // Must be caught before Failure, its base class, or a cancel would be tried again like
            // a network error.
            break;
        } catch (const Failure& failure) {
            last_failure = std::current_exception();
            failed_the_check = dynamic_cast<const VerificationError*>(&failure) != nullptr;
        }
    }

    platform::try_remove_file(dest);
    // Throws Cancelled after the break above, where last_failure may still be null. It also lets a
    // cancel win over an ordinary failure of the last try.
    check_cancel();
    const i18n::Params params = {{"name", display_name(dest)}, {"reason", last_failure}};
    if (failed_the_check) {
        throw VerificationError("err_download_check", params);
    }
    throw LauncherError("err_download", params);
}

}  // namespace zunvex
