#pragma once

#include <string_view>

namespace zunvex::net {

/// What the Content-Encoding and Transfer-Encoding lines of one response say of its body.
class EncodingLabels {
public:
    /// Takes any header line.
    void read(std::string_view line);

    /// Whether libcurl, with its decoding on or off, would hand over the body's true bytes.
    bool suit(bool decoding) const { return decoding ? _unknown == 0 : _compressions == 0; }

    /// A compression beside any other label. Between two layers, a few bytes can unpack to
    /// gigabytes that no size limit and no cancel gets to see.
    bool are_stacked() const { return _compressions > 0 && _compressions + _unknown > 1; }

private:
    int _compressions = 0;
    int _unknown = 0;
};

}  // namespace zunvex::net
