#pragma once

#include <string>
#include <vector>

#include "core/manifest.h"
#include "core/rules.h"
#include "net/http_client.h"

/// From the update server's answer to a Manifest. Every refusal is a LauncherError.
namespace zunvex {

inline constexpr std::string_view MANIFEST_FORMAT = "zivedora-manifest/1";
/// The answer is read before anything in it can be verified, so its size needs a limit.
inline constexpr std::size_t MAX_ANSWER_SIZE = std::size_t{64} << 20;

/// Asks the server for its list. The answer is a JSON object without an error; nothing in it is
/// verified yet.
json::Value request_answer(net::HttpClient& client, const std::string& updater_url,
                           AddressRule rule);

/// The keys' bytes, without those that are not hexadecimal.
std::vector<std::string> _trusted_keys(const std::vector<std::string>& public_keys);

/// The update list, once its signature is one of the trusted keys' over its exact text.
json::Value _verified_manifest(const json::Value& text, const json::Value& signature,
                               const std::vector<std::string>& trusted_keys);

/// Checks every entry of the verified `list`, and what `answer` carries beside it.
Manifest read_manifest(const json::Value& list, const json::Value& answer,
                       const std::string& client_exe, AddressRule rule);

}  // namespace zunvex
