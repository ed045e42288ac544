/*
 * Sorts the encoding labels of header lines into two running counts, known compressions and
 * unknown labels, from which the class answers its questions. Counts add up over lines, so "gzip,
 * br" on one line weighs the same as two separate lines.
 */
#include "net/encoding_labels.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/unicode.h"

namespace zunvex::net {
namespace {

constexpr std::array<std::string_view, 5> COMPRESSIONS = {"gzip", "x-gzip", "deflate", "br",
                                                          "zstd"};

}  // namespace

void EncodingLabels::read(std::string_view line) {
    const std::string text = unicode::lower(line);
    const bool of_transfer = text.starts_with("transfer-encoding:");
    if (!of_transfer && !text.starts_with("content-encoding:")) {
        return;
    }
    const std::string_view labels = std::string_view(text).substr(text.find(':') + 1);
    for (const std::string_view padded : split(labels, ',')) {
        const std::string_view label = unicode::strip(padded);
        if (std::ranges::count(COMPRESSIONS, label) > 0) {
            // "chunked" is ignored only as a transfer encoding; as a content encoding it counts as
            // unknown.
            ++_compressions;
        } else if (!label.empty() && label != "identity" && !(of_transfer && label == "chunked")) {
            ++_unknown;
        }
    }
}

}  // namespace zunvex::net
