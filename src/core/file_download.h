#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/rules.h"
#include "net/http_client.h"
#include "platform/path.h"

namespace zunvex {

inline constexpr int RETRIES = 3;

/// Told of every change in the number of bytes received; a failed try takes its bytes back.
using BytesCallback = std::function<void(std::int64_t count)>;

/// Fetches single files, on any number of threads at once.
struct Downloader {
    std::function<net::HttpClient&()> session;  ///< The calling thread's client.
    std::function<void()> check_cancel;
    AddressRule rule;

    /// Returns `size` once `dest` holds exactly the bytes with that size and SHA-256, which may be
    /// without a request. After RETRIES failed tries `dest` is removed, and the last try decides
    /// between VerificationError and LauncherError; after a cancel the failure is Cancelled.
    std::int64_t _download(const std::string& url, const Path& dest, std::string_view sha256,
                           std::int64_t size, const BytesCallback& on_bytes) const;
};

}  // namespace zunvex
