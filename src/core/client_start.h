#pragma once

#include <optional>

#include "core/host.h"

namespace zunvex {

/// While this guard lives the process has no DLL search folder of its own, so that a child started
/// meanwhile searches its own DLLs. The folder is process-wide: one guard at a time.
class _own_dll_search {
public:
    _own_dll_search();
    ~_own_dll_search();
    _own_dll_search(const _own_dll_search&) = delete;
    _own_dll_search& operator=(const _own_dll_search&) = delete;

private:
    std::optional<Path> _saved;
};

/// Starts the game detached in `folder`. While Windows reports the file busy, as it does when an
/// antivirus scans a fresh download, this tries again for up to 1.5 s. Throws OsError.
void start_client(const Host& host, const Path& exe, const Path& folder, std::string_view lang);

}  // namespace zunvex
