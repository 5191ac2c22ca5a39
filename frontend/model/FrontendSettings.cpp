/*
 * Reads and writes two boolean preferences as one JSON object. Load collects them in a fresh set
 * of defaults and hands that over only once the whole file has been checked, so a bad value never
 * leaves the caller with a half-read mix. Save writes the object to a sibling file and then swaps
 * it in.
 */
#include "FrontendSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/storage/StoragePaths.h"

namespace frontend {

std::filesystem::path FrontendSettings::DefaultFile() {
    // With no usable home the file sits in the working folder, as before.
    auto folder = engine::StoragePaths::ConfigFolder();
    return (folder ? *folder : std::filesystem::path(".config") / "grovewarden") / "window.json";
}

bool FrontendSettings::Load(const std::filesystem::path& file, FrontendSettings& out,
                            std::string& error) {
    out = {};
    std::ifstream stream(file);
    if (!stream) return true;
    std::stringstream text;
    text << stream.rdbuf();
    // The false turns exceptions off: malformed text, an empty file included, comes back as a
    // discarded value for the check below.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = file.string() + ": expected a JSON object";
        return false;
    }
    FrontendSettings read;
    for (const auto& [key, field] :
         {std::pair{"cameraShake", &read.cameraShake}, std::pair{"fullscreen", &read.fullscreen}}) {
        auto it = json.find(key);
        // A key that is absent keeps its default; keys not listed here are ignored.
        if (it == json.end()) continue;
        if (!it->is_boolean()) {
            error = file.string() + ": " + key + ": expected true or false";
            return false;
        }
        *field = it->get<bool>();
    }
    out = read;
    return true;
}

bool FrontendSettings::Save(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    // The error code is not read here, because a folder that could not be made shows up when the
    // file fails to open.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so a crash never leaves half a file.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The braces end the stream's life, which closes the file before it is renamed.
        std::ofstream stream(temp, std::ios::trunc);
        stream << nlohmann::json{{"cameraShake", cameraShake}, {"fullscreen", fullscreen}}.dump(2)
               << "\n";
        if (!stream) {
            error = temp.string() + ": cannot write the window settings";
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": cannot replace the window settings: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace frontend
