#pragma once

#include <optional>
#include <string>

#include "net/url.h"
#include "platform/system.h"

namespace zunvex::net {

/// Where the user wants requests to go: by the environment, else by the Windows Internet settings.
struct ProxySettings {
    std::string http;   ///< The environment's proxy for http.
    std::string https;  ///< The environment's proxy for https.
    std::optional<platform::InternetProxy> internet;

    static ProxySettings current();

    /// The proxy for a request to `url`; empty for a direct connection. The environment's own
    /// exceptions, no_proxy, are left to libcurl.
    std::string proxy_for(const Url& url) const;
};

}  // namespace zunvex::net
