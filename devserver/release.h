#pragma once

#include "base/json.h"
#include "devserver/crypto.h"

/// What a publisher makes of a folder of client files.
namespace zunvex::devserver {

/// The update list of every file below `folder`, in alphabetical order.
json::Object list_of(const Path& folder, std::int64_t version);

/// The server's answer with `list`, signed, and the download base `url`.
json::Object answer_with(const json::Value& list, const SigningKey& key, const std::string& url);

}  // namespace zunvex::devserver
