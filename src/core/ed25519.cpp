/*
 * Checks a signature by computing both sides of the curve equation and comparing the two points.
 * verify decodes the key and the first half of the signature into points, derives a scalar from a
 * hash, and multiplies with _mul, which is built on _add. The constants are computed at program
 * start, each from those above it, so their order matters and verify must not run before they are
 * set.
 */
#include "core/ed25519.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <optional>

#include "base/sha2.h"

namespace zunvex::ed25519 {
namespace {

namespace mp = boost::multiprecision;

// Wide enough for the product of three field elements, so nothing overflows or allocates.
using Integer = mp::number<mp::cpp_int_backend<1024, 1024, mp::signed_magnitude>, mp::et_off>;

constexpr std::size_t ENCODING_SIZE = 32;
constexpr unsigned SIGN_BIT = 255;

const Integer P = (Integer(1) << 255) - 19;
const Integer L = (Integer(1) << 252) + Integer("27742317777372353535851937790883648493");

/// The non-negative remainder modulo P.
Integer mod(const Integer& value) {
    const Integer remainder = value % P;
    // The remainder takes the sign of the dividend: -1 stays -1 and must become P - 1.
    return remainder < 0 ? remainder + P : remainder;
}

Integer power(const Integer& base, const Integer& exponent) {
    return mp::powm(mod(base), exponent, P);
}

Integer inverse(const Integer& value) {
    // P is prime, so by Fermat's little theorem this power is the inverse. Zero gives zero.
    return power(value, P - 2);
}

const Integer D = mod(-121665 * inverse(121666));
const Integer SQRT_M1 = power(2, (P - 1) / 4);

/// Extended coordinates: the curve point (x/z, y/z), whose coordinates' product is t/z.
struct Point {
    Integer x, y, z, t;
};

std::optional<Integer> _x_from_y(const Integer& y, bool sign) {
    // Without this, y and y + P would be two encodings of one point.
    if (y >= P) {
        return std::nullopt;
    }
    // The curve equation solved for the square of x.
    const Integer x2 = mod(mod(y * y - 1) * inverse(D * y * y + 1));
    if (x2 == 0) {
        // Zero has no odd counterpart, so a set sign bit is refused.
        return sign ? std::nullopt : std::optional<Integer>(0);
    }
    // P leaves 5 when divided by 8, so for a square this power is a root of either x2 or -x2. The
    // second case is mended by the factor SQRT_M1; if that fails too, x2 has no root and y is not
    // on the curve.
    Integer x = power(x2, (P + 3) / 8);
    if (mod(x * x) != x2) {
        x = mod(x * SQRT_M1);
    }
    if (mod(x * x) != x2) {
        return std::nullopt;
    }
    // P is odd, so x and P - x differ in parity and the sign bit picks one.
    return mp::bit_test(x, 0) == sign ? x : P - x;
}

const Point NEUTRAL = {0, 1, 1, 0};
const Integer BY = mod(4 * inverse(5));
const Integer BX = _x_from_y(BY, false).value();
const Point B = {BX, BY, 1, mod(BX* BY)};

Integer little_endian(std::string_view bytes) {
    Integer value = 0;
    // Starts at the last byte, the most significant: 01 02 gives 2 * 256 + 1 = 513.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value * 256 + static_cast<unsigned char>(*byte);
    }
    return value;
}

std::optional<Point> _decode(std::string_view encoding) {
    Integer y = little_endian(encoding);
    const bool sign = mp::bit_test(y, SIGN_BIT);
    // The sign shares the top bit with y and must be gone before y is compared with P.
    mp::bit_unset(y, SIGN_BIT);
    const auto x = _x_from_y(y, sign);
    return x ? std::optional(Point{*x, y, 1, mod(*x * y)}) : std::nullopt;
}

// The unified formula, which doubles as well.
Point _add(const Point& p, const Point& q) {
    const Integer a = mod((p.y - p.x) * (q.y - q.x));
    const Integer b = mod((p.y + p.x) * (q.y + q.x));
    const Integer c = mod(2 * p.t * q.t * D);
    const Integer d = mod(2 * p.z * q.z);
    const Integer e = b - a;
    const Integer f = d - c;
    const Integer g = d + c;
    const Integer h = b + a;
    return {mod(e * f), mod(g * h), mod(f * g), mod(e * h)};
}

Point _mul(Integer scalar, Point point) {
    Point result = NEUTRAL;
    // Doubles the point once per bit, lowest first: for 5 it adds the point itself and its
    // fourfold. A zero scalar gives NEUTRAL.
    for (; scalar != 0; scalar >>= 1) {
        if (mp::bit_test(scalar, 0)) {
            result = _add(result, point);
        }
        point = _add(point, point);
    }
    return result;
}

bool _same(const Point& p, const Point& q) {
    // Cross-multiplied, which compares the fractions without a costly inverse.
    return mod(p.x * q.z - q.x * p.z) == 0 && mod(p.y * q.z - q.y * p.z) == 0;
}

}  // namespace

bool verify(std::string_view public_key, std::string_view message, std::string_view signature) {
    // The slicing and decoding below rely on these sizes.
    if (public_key.size() != ENCODING_SIZE || signature.size() != 2 * ENCODING_SIZE) {
        return false;
    }
    const std::string_view encoded_r = signature.substr(0, ENCODING_SIZE);
    const auto a = _decode(public_key);
    const auto r = _decode(encoded_r);
    const Integer s = little_endian(signature.substr(ENCODING_SIZE));
    // Were s >= L allowed, adding L to s would give a second signature for the same message.
    if (!a || !r || s >= L) {
        return false;
    }
    const std::string digest =
        Sha2(Sha2::Variant::Sha512).update(encoded_r).update(public_key).update(message).finish();
    // Reduced below L, the 512-bit digest costs _mul at most 253 rounds.
    const Integer k = little_endian(digest) % L;
    return _same(_mul(s, B), _add(*r, _mul(k, *a)));
}

}  // namespace zunvex::ed25519
