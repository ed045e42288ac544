#include "net/trusted_roots.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace zunvex::net {
namespace {

bool add_roots(const std::string& pem, X509_STORE* store) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.c_str(), -1),
                                                          &BIO_free);
    STACK_OF(X509_INFO)* roots = PEM_X509_INFO_read_bio(input.get(), nullptr, nullptr, nullptr);
    bool added = roots != nullptr;
    for (int i = 0; added && i < sk_X509_INFO_num(roots); ++i) {
        added = X509_STORE_add_cert(store, sk_X509_INFO_value(roots, i)->x509) == 1;
    }
    sk_X509_INFO_pop_free(roots, X509_INFO_free);
    // As in libcurl's own store, a root need not be self-signed.
    return added && X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN) == 1;
}

}  // namespace

std::string_view TrustedRoots::pem_of_first() const {
    return pem().substr(0, pem().find("-----BEGIN", 1));
}

bool TrustedRoots::impose_on(ssl_ctx_st* context) noexcept {
    std::call_once(_parsed, [this] {
        _store = {X509_STORE_new(), &X509_STORE_free};
        if (_store && !add_roots(_pem, _store.get())) {
            _store.reset();
        }
    });
    return _store && SSL_CTX_set1_verify_cert_store(context, _store.get()) == 1;
}

}  // namespace zunvex::net
