/*
 * Reads and writes two window switches as a small JSON object. Load checks the file's kind and
 * size and hands its text to Parse, which judges the content; Save writes the same two keys back.
 * Both readers first set the result to defaults, then report a fault by message and a false
 * return.
 */
#include "FrontendSettings.h"

#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/json/OutsideJson.h"
#include "engine/storage/StoragePaths.h"

namespace frontend {

std::filesystem::path FrontendSettings::DefaultFile() {
    // With no usable home the file sits in the working folder, as before.
    auto folder = engine::StoragePaths::ConfigFolder();
    // The slash binds tighter than the choice, so "grovewarden" is added to the fallback alone; a
    // folder that was found takes just the file name.
    return (folder ? *folder : std::filesystem::path(".config") / "grovewarden") / "window.json";
}

bool FrontendSettings::Load(const std::filesystem::path& file, FrontendSettings& out,
                            std::string& error) {
    out = {};
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    // A few lines of settings: anything that is not a small regular file is a fault.
    if (!std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::file_size(file, ec) > MaxFileBytes || ec) {
        error = file.string() + ": expected a JSON object in a small regular file";
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = file.string() + ": cannot be read";
        return false;
    }
    // One byte over the bound tells a file that grew after it was measured.
    std::string text(MaxFileBytes + 1, '\0');
    // A shorter file ends the read early, which is expected: gcount tells how much of the text is
    // real.
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > MaxFileBytes) {
        error = file.string() + ": expected a JSON object in a small regular file";
        return false;
    }
    return Parse(text, file.string(), out, error);
}

bool FrontendSettings::Parse(std::string_view text, const std::string& source,
                             FrontendSettings& out, std::string& error) {
    out = {};
    const engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(text);
    if (!parsed.Ok() || !parsed.Value.is_object()) {
        error = source + ": expected a JSON object";
        if (!parsed.Ok()) error += " (" + parsed.Error + ")";
        return false;
    }
    const nlohmann::json& json = parsed.Value;
    // Filled apart from out, so a fault in a later key leaves pure defaults: cameraShake false
    // beside fullscreen 1 fails, and out still has cameraShake true.
    FrontendSettings read;
    for (const auto& [key, field] :
         {std::pair{"cameraShake", &read.cameraShake}, std::pair{"fullscreen", &read.fullscreen}}) {
        auto it = json.find(key);
        // A missing key keeps its default; keys not named here are passed over.
        if (it == json.end()) continue;
        if (!it->is_boolean()) {
            error = source + ": " + key + ": expected true or false";
            return false;
        }
        *field = it->get<bool>();
    }
    out = read;
    return true;
}

bool FrontendSettings::Save(const std::filesystem::path& file, std::string& error) const {
    std::error_code ec;
    // A failure shows up later: without the folder the temp file can't be opened, and the check
    // after writing reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so a crash never leaves half a file.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream stream(temp, std::ios::trunc);
        stream << nlohmann::json{{"cameraShake", cameraShake}, {"fullscreen", fullscreen}}.dump(2)
               << "\n";
        if (!stream) {
            error = temp.string() + ": cannot write the window settings";
            return false;
        }
    }
    // The inner scope has closed the stream by now, so the text is out before the new file takes
    // the old one's place.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = file.string() + ": cannot replace the window settings: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace frontend
