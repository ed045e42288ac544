#include "devserver/crypto.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

#include "platform/files.h"

namespace zunvex::devserver {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

void require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(std::string("OpenSSL could not ") + what);
    }
}

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* buffer_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

SigningKey::SigningKey(EVP_PKEY* key) : _key(key, &EVP_PKEY_free) {
    require(key != nullptr && EVP_PKEY_is_a(key, "ED25519") == 1, "get an Ed25519 key");
}

SigningKey SigningKey::generate() {
    return SigningKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
}

SigningKey SigningKey::load(const Path& pem_file) {
    const std::string pem = platform::read_file(pem_file);
    const Bio input(BIO_new_mem_buf(pem.c_str(), -1), &BIO_free);
    return SigningKey(PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr));
}

std::string SigningKey::public_key() const {
    std::size_t size = 32;
    std::string key(size, '\0');
    require(EVP_PKEY_get_raw_public_key(_key.get(), buffer_of(key), &size) == 1, "export a key");
    return key;
}

std::string SigningKey::sign(std::string_view message) const {
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::size_t size = 64;
    std::string signature(size, '\0');
    require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, _key.get()) == 1 &&
                EVP_DigestSign(context.get(), buffer_of(signature), &size, bytes_of(message),
                               message.size()) == 1,
            "sign");
    return signature;
}

Certificate::Certificate(const std::string& subject)
    : key(EVP_EC_gen("P-256"), &EVP_PKEY_free), x509(X509_new(), &X509_free) {
    constexpr long DAY = 86400;
    X509* made = x509.get();
    X509_set_version(made, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(made), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(made), 30 * DAY);
    X509_set_pubkey(made, key.get());
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, bytes_of("Stand-in server"), -1, -1, 0);
    X509_set_issuer_name(made, name);
    const std::shared_ptr<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()),
        &X509_EXTENSION_free);
    require(names && X509_add_ext(made, names.get(), -1) == 1 &&
                X509_sign(made, key.get(), EVP_sha256()) > 0,
            "make a certificate");
}

std::string Certificate::pem() const {
    const Bio output(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(output.get(), x509.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(output.get(), &text);
    return {text, text + size};
}

std::string to_base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(buffer_of(text), bytes_of(bytes), static_cast<int>(bytes.size())));
    return text;
}

}  // namespace zunvex::devserver
