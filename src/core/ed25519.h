#pragma once

#include <string_view>

namespace zunvex::ed25519 {

/// Whether `signature` was made over `message` with the private key of `public_key`: pure Ed25519
/// as in RFC 8032, with the cofactorless equation and canonical encodings only. Bytes of any
/// length give true or false. Runs in variable time, as everything it handles is public.
bool verify(std::string_view public_key, std::string_view message, std::string_view signature);

}  // namespace zunvex::ed25519
