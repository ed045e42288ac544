#include "window/config.h"

#include "platform/files.h"

namespace zunvex {

LauncherConfig load_config(const Path& file) {
    LauncherConfig config = json::parse(platform::read_file(file));
    if (!json::member(config, "updater_url").is_string()) {
        throw Failure("InvalidSettings", "config/launcher.json needs an 'updater_url'", nullptr,
                      Origin::here());
    }
    return config;
}

}  // namespace zunvex
