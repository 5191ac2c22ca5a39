#pragma once
// Which cloud the game uses: settings.json in the config folder may name grovewarden-server
// ({"server": "http://host:port"}); without it the embedded local copy serves.
#include <filesystem>
#include <optional>
#include <string>

namespace services {

struct CloudServerSetting {
    // The server's base URL, if one is named.
    std::optional<std::string> Url;
    // Set when settings.json exists but its "server" cannot be used; then no server is used.
    std::string Error;

    static CloudServerSetting Read(const std::filesystem::path& configFolder);
};

}  // namespace services
