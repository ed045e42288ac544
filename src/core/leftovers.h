#pragma once

#include <vector>

#include "core/manifest.h"
#include "platform/path.h"

/// Files that the list does not carry. Nothing outside the client folder's top and its managed
/// folders is ever touched, and no link to a folder is entered.
namespace zunvex {

/// The unlisted files of the managed folders, and at the top the unlisted ".part", ".old" and
/// retired files. The list is read without regard to case.
/// Throws OsError only when the client folder exists and cannot be listed.
std::vector<Path> _leftovers(const Path& install_dir, const std::vector<ListedFile>& files);

/// Deletes what it can, then the managed folders' empty sub-folders. Returns the files deleted.
std::int64_t delete_leftovers(const Path& install_dir, const std::vector<Path>& leftovers);

}  // namespace zunvex
