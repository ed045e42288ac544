#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include <deque>
#include <string>
#include <string_view>

#include "net/http_client.h"

/// Where the addresses and paths that the update server sends may lead the launcher.
namespace zunvex {

struct AddressRule {
    bool require_https;

    /// http(s) only, and with require_https plain http only to this PC (LauncherError otherwise).
    void _check_url(std::string_view url) const;
    /// The same for every hop of a request.
    void _check_redirects(const net::Response& response) const;
};

/// A published path ("/data/x.png") that can only point inside the client folder.
bool _safe_path(std::string_view path);

/// The names on disk that the paths of one list take, compared without case as Windows does.
/// Two paths that met there could put one's bytes under the other's signed hash.
class DiskNames {
public:
    explicit DiskNames(std::size_t expected_paths);

    /// Takes the names that `path` needs. False when the launcher or an earlier path holds one;
    /// two spellings of one path may share theirs when they have the same hash.
    /// `sha256` must outlive this object.
    bool claim(std::string_view path, std::string_view sha256);

private:
    bool claim_folders_of(std::string_view name);
    bool is_file_or_download(std::string_view name) const;

    std::deque<std::string> _names;  // Freed in order, which keeps a large heap tidy.
    boost::unordered_flat_map<std::string_view, std::string_view> _files;  // To their hashes.
    boost::unordered_flat_set<std::string> _folders;
};

}  // namespace zunvex
