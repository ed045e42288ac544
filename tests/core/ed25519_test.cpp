#include "core/ed25519.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/text.h"
#include "devserver/crypto.h"

namespace zunvex::test {
namespace {

using ed25519::verify;

std::string bytes(const std::string& hex) {
    return from_hex(hex).value();
}

const std::string ORDER = bytes("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
const std::string ZERO(32, '\0');
const std::string NEUTRAL = bytes("01" + std::string(62, '0'));

TEST(Ed25519, AcceptsTheVectorsOfRfc8032) {
    const char* const vectors[][3] = {
        {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
         "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
        {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
         "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
        {"fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac"
         "18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a"},
        {"ec172b93ad5e563bf4932c70e1245034c35467ef2efd4d64ebf819683467e2bf",
         ("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
          "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"),
         ("dc2a4459e7369633a52b1bf277839a00201009a3efbf3ecb69bea2186c26b589"
          "09351fc9ac90b3ecfdfbc7c66431e0303dca179c138ac17ad9bef1177331a704")},
    };
    for (const auto& [key, message, signature] : vectors) {
        EXPECT_TRUE(verify(bytes(key), bytes(message), bytes(signature))) << key;
    }
}

TEST(Ed25519, AcceptsWhatOpenSslSignsUntilOneBitChanges) {
    std::mt19937 random(std::random_device{}());
    const auto flipped = [&](std::string text) {
        text[random() % text.size()] ^= static_cast<char>(1 << random() % 8);
        return text;
    };
    for (int round = 0; round < 12; ++round) {
        const auto signer = devserver::SigningKey::generate();
        std::string message(1 + random() % 500, '\0');
        std::ranges::generate(message, [&] { return static_cast<char>(random()); });
        const std::string key = signer.public_key();
        const std::string r = signer.sign(message).substr(0, 32);
        const std::string s = signer.sign(message).substr(32);
        SCOPED_TRACE(to_hex(key) + ' ' + to_hex(message) + ' ' + to_hex(r + s));

        EXPECT_TRUE(verify(key, message, r + s));
        EXPECT_FALSE(verify(flipped(key), message, r + s));
        EXPECT_FALSE(verify(key, flipped(message), r + s));
        EXPECT_FALSE(verify(key, message, flipped(r) + s));
        EXPECT_FALSE(verify(key, message, r + flipped(s)));
    }
}

TEST(Ed25519, RefusesWrongLengths) {
    const auto signer = devserver::SigningKey::generate();
    const std::string key = signer.public_key();
    const std::string signature = signer.sign("m");
    EXPECT_FALSE(verify(key.substr(0, 31), "m", signature));
    EXPECT_FALSE(verify(key + '\0', "m", signature));
    EXPECT_FALSE(verify(key, "m", signature.substr(0, 63)));
    EXPECT_FALSE(verify(key, "m", signature + '\0'));
    EXPECT_FALSE(verify("", "", ""));
}

// With the neutral point as key and as R, and S = 0, the equation holds for every message. Each
// other spelling of these three values can therefore be refused only for its encoding.
TEST(Ed25519, AcceptsSmallOrderButOnlyCanonicalEncodings) {
    EXPECT_TRUE(verify(NEUTRAL, "m", NEUTRAL + ZERO));
    EXPECT_FALSE(verify(NEUTRAL, "m", NEUTRAL + ORDER));

    const std::string p_plus_one = bytes("ee" + std::string(60, 'f') + "7f");
    const std::string negative_zero = bytes("01" + std::string(60, '0') + "80");
    const std::string off_the_curve = bytes("02" + std::string(62, '0'));
    for (const std::string& point : {p_plus_one, negative_zero, off_the_curve}) {
        EXPECT_FALSE(verify(point, "m", NEUTRAL + ZERO)) << to_hex(point);
        EXPECT_FALSE(verify(NEUTRAL, "m", point + ZERO)) << to_hex(point);
    }

    // R of order two passes only an equation that is multiplied by the cofactor.
    EXPECT_FALSE(verify(NEUTRAL, "m", bytes("ec" + std::string(60, 'f') + "7f") + ZERO));
}

}  // namespace
}  // namespace zunvex::test
