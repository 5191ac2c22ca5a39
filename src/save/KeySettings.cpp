/*
 * Finds the optional key file path in the settings text and answers with a path, with nothing, or
 * with an error naming the settings file and the JSON path at fault.
 */
#include "save/KeySettings.h"

#include <nlohmann/json.hpp>

#include "engine/json/OutsideJson.h"

namespace save {

KeySettings::Result KeySettings::Parse(std::string_view text,
                                       const std::filesystem::path& settingsFile) {
    const std::string where = "\"" + settingsFile.string() + "\"";
    const engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(text);
    if (!parsed.Ok())
        return {std::nullopt, where + ": $: expected a JSON object (" + parsed.Error + ")"};
    const nlohmann::json& json = parsed.Value;
    if (!json.is_object()) return {std::nullopt, where + ": $: expected a JSON object"};
    const auto named = json.find("keyFile");
    // Not an error: both members stay empty, so Ok() holds without a KeyFile.
    if (named == json.end()) return {};
    if (!named->is_string() || named->get_ref<const std::string&>().empty())
        return {std::nullopt, where + ": $.keyFile: expected the path of a key file"};
    // An absolute path replaces the folder: beside /a/settings.json, "k" gives /a/k and "/c/k"
    // stays /c/k.
    return {settingsFile.parent_path() / std::filesystem::path(named->get<std::string>()), {}};
}

}  // namespace save
