/*
 * Turns the raw counts of long operations into what a window can show: a whole percent, a text in
 * megabytes, and a status line with both. throttled_report wraps the two callbacks in one that
 * drops reports coming too soon after the last one passed on.
 */
#include "core/progress.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>

namespace zunvex {
namespace {

constexpr std::chrono::milliseconds REPORT_INTERVAL{100};
constexpr double BYTES_PER_MB = 1'048'576;

}  // namespace

void report_percent(const ProgressCallback& progress, std::int64_t done, std::int64_t total) {
    if (progress && total != 0) {
        // In 64 bits, done * 100 would overflow above some 92 petabytes. The cap keeps the result
        // at 100 when more is done than announced.
        const boost::multiprecision::int128_t wide_done = std::min(done, total);
        progress(static_cast<int>(wide_done * 100 / total));
    }
}

std::string megabytes(std::int64_t bytes) {
    char text[32];
    const double amount = static_cast<double>(bytes) / BYTES_PER_MB;
    // to_chars ignores the locale and writes no final zero, so its end pointer bounds the text:
    // 1572864 bytes give "1.5". The longest result has 16 characters.
    return {text, std::to_chars(text, std::end(text), amount, std::chars_format::fixed, 1).ptr};
}

DownloadCallback throttled_report(StatusCallback status, ProgressCallback progress,
                                  std::function<std::chrono::steady_clock::time_point()> clock) {
    return [status = std::move(status), progress = std::move(progress), clock = std::move(clock),
            next = std::chrono::steady_clock::time_point::min()](
               const DownloadProgress& state) mutable {
        const auto now = clock();
        // A report within the interval is dropped, not kept for later. The first one passes, as
        // `next` starts at the earliest time there is.
        if (now < next) {
            return;
        }
        next = now + REPORT_INTERVAL;
        report_percent(progress, state.bytes_done, state.bytes_total);
        status("status_download_progress", {{"done", state.files_done},
                                            {"total", state.files_total},
                                            {"done_mb", megabytes(state.bytes_done)},
                                            {"total_mb", megabytes(state.bytes_total)}});
    };
}

}  // namespace zunvex
