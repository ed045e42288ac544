#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct ssl_ctx_st;
struct x509_store_st;

namespace zunvex::net {

/// Root certificates that are parsed once, on first use, for all connections of all threads.
class TrustedRoots {
public:
    explicit TrustedRoots(std::string pem) : _pem(std::move(pem)) {}

    std::string_view pem() const { return _pem; }
    std::string_view pem_of_first() const;

    /// Makes the OpenSSL `context` verify its peer with these roots alone, whatever else is added
    /// to it before or after. False when they cannot be read.
    bool impose_on(ssl_ctx_st* context) noexcept;

private:
    const std::string _pem;
    std::once_flag _parsed;
    std::unique_ptr<x509_store_st, void (*)(x509_store_st*)> _store{nullptr, nullptr};
};

}  // namespace zunvex::net
