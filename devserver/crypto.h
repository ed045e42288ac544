#pragma once

#include <openssl/evp.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/path.h"

/// The publisher's side of the cryptography, all of it OpenSSL's.
namespace zunvex::devserver {

class SigningKey {
public:
    static SigningKey generate();
    static SigningKey load(const Path& pem_file);

    /// 32 bytes.
    std::string public_key() const;
    /// 64 bytes.
    std::string sign(std::string_view message) const;

private:
    explicit SigningKey(EVP_PKEY* key);

    std::shared_ptr<EVP_PKEY> _key;
};

/// A self-signed TLS certificate, which is therefore also the root to trust.
struct Certificate {
    /// `subject` is its one alternative name, such as "IP:127.0.0.1" or "DNS:example.com".
    explicit Certificate(const std::string& subject = "IP:127.0.0.1");

    std::string pem() const;

    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> x509;
};

std::string to_base64(std::string_view bytes);

}  // namespace zunvex::devserver
