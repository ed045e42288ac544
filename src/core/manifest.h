#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/patch_notes.h"

namespace zunvex {

struct ListedFile {
    std::string path;  ///< Published: "/" and a "/"-separated path inside the client folder.
    std::string sha256;
};

/// The launcher's own installer. All but `url` is signed.
struct LauncherSetup {
    std::string version;
    std::string url;
    std::string sha256;
    std::int64_t size = 0;
};

/// An update list that has passed every check.
struct Manifest {
    std::int64_t version = 0;
    std::string url;                  ///< The download base; unsigned.
    std::vector<ListedFile> files;    ///< In the order of the signed text.
    std::vector<std::int64_t> sizes;  ///< Of `files`, position by position.
    std::optional<LauncherSetup> launcher_setup;
    std::optional<PatchNotes> patchnotes;  ///< Unsigned, so only what cleaning left of them.
};

/// A whole number from zero to the largest std::int64_t, written without fraction or exponent.
inline bool _is_count(const json::Value& value) {
    return value.is_int64() && value.get_int64() >= 0;
}

}  // namespace zunvex
