/*
 * Looks up the server URL in settings.json and keeps three outcomes apart: no file or no "server"
 * key leaves both Url and Error empty, a usable value fills Url, and a value or file that cannot
 * be used fills Error with the quoted path and the reason.
 */
#include "services/cloud/CloudServerSetting.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace services {

CloudServerSetting CloudServerSetting::Read(const std::filesystem::path& configFolder) {
    CloudServerSetting setting;
    const std::filesystem::path file = configFolder / "settings.json";
    // The error_code overload does not throw: a path that cannot be examined yields false and
    // counts as no file.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return setting;
    const std::string where = "\"" + file.string() + "\"";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        setting.Error = where + ": cannot be read";
        return setting;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        setting.Error = where + ": $: expected a JSON object";
        return setting;
    }
    const auto server = json.find("server");
    if (server == json.end()) return setting;
    const bool isText = server->is_string();
    // A number or null becomes an empty string here, so get cannot throw on the wrong type.
    const std::string url = isText ? server->get<std::string>() : std::string();
    // Only plain HTTP(S) URLs: the value becomes a libcurl target.
    if (!isText || !(url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) ||
        url.find_first_of(" \t\r\n") != std::string::npos) {
        setting.Error = where + ": $.server: expected a URL such as \"http://127.0.0.1:8080\"";
        return setting;
    }
    setting.Url = url;
    return setting;
}

}  // namespace services
