#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "i18n/i18n.h"

/// How the core's long operations report. An empty callback is never called.
namespace zunvex {

/// The status line to show, as a text key and its parameters.
using StatusCallback = std::function<void(const std::string& key, const i18n::Params& params)>;
/// From 0 to 100.
using ProgressCallback = std::function<void(int percent)>;

using CheckCallback = std::function<void(std::int64_t done, std::int64_t total)>;

struct DownloadProgress {
    std::int64_t bytes_done = 0;
    std::int64_t bytes_total = 0;
    std::int64_t files_done = 0;
    std::int64_t files_total = 0;
};
using DownloadCallback = std::function<void(const DownloadProgress&)>;

/// Gives `progress` the share of `done` in `total`, rounded down; nothing when `total` is 0.
void report_percent(const ProgressCallback& progress, std::int64_t done, std::int64_t total);

/// With one digit after a point, in every language.
std::string megabytes(std::int64_t bytes);

/// Turns a download's reports into a percent and a status line, at most ten times a second.
DownloadCallback throttled_report(StatusCallback status, ProgressCallback progress,
                                  std::function<std::chrono::steady_clock::time_point()> clock);

}  // namespace zunvex
