#include "base/sha2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace zunvex {
namespace {

void require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("OpenSSL could not compute a SHA-2 digest");
    }
}

// Fetched once: with EVP_sha256() every digest would look its algorithm up under a global lock.
const EVP_MD* algorithm(Sha2::Variant variant) {
    static const EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    static const EVP_MD* const sha512 = EVP_MD_fetch(nullptr, "SHA512", nullptr);
    return variant == Sha2::Variant::Sha256 ? sha256 : sha512;
}

}  // namespace

Sha2::Sha2(Variant variant) : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    require(_context && EVP_DigestInit_ex(_context.get(), algorithm(variant), nullptr) == 1);
}

Sha2& Sha2::update(std::string_view bytes) {
    require(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()) == 1);
    return *this;
}

std::string Sha2::finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    require(EVP_DigestFinal_ex(_context.get(), digest, &size) == 1);
    return {digest, digest + size};
}

}  // namespace zunvex
