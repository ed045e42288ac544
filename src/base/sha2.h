#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace zunvex {

/// A SHA-2 digest of bytes that arrive piece by piece.
class Sha2 {
public:
    enum class Variant { Sha256, Sha512 };

    explicit Sha2(Variant variant);

    Sha2& update(std::string_view bytes);
    /// The digest's bytes. The object is spent afterwards.
    std::string finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

}  // namespace zunvex
