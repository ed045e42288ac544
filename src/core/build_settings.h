#pragma once

#include <span>
#include <string_view>

/// What the launcher trusts. Both are fixed when it is built (see cmake/BuildSettings.cmake).
namespace zunvex {

/// The Ed25519 public keys that may sign an update list, in hexadecimal.
extern const std::span<const std::string_view> UPDATE_PUBLIC_KEYS;
/// The root certificates for HTTPS, each in PEM.
extern const std::span<const std::string_view> ROOT_CERTIFICATES;

}  // namespace zunvex
