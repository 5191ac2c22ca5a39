/*
 * Writes the save table as one JSON object and reads it back whole or not at all, leaving each
 * value as text that is not parsed here.
 */
#include "save/SaveData.h"

#include <nlohmann/json.hpp>

#include "engine/json/OutsideJson.h"

namespace save {

std::string SaveData::ToJsonText() const {
    nlohmann::json fields = nlohmann::json::object();
    // The value goes in as a JSON string, not as parsed JSON, so the text 5 is written as "5" and
    // quotes inside a value are escaped.
    for (const auto& [key, value] : saveFields) fields[key] = value;
    nlohmann::json root = nlohmann::json::object();
    root["saveFields"] = std::move(fields);
    // Throws when a key or value is not valid UTF-8.
    return root.dump();
}

SaveData::ParseResult SaveData::FromJsonText(std::string_view text) {
    engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(text);
    if (!parsed.Ok()) return {std::nullopt, "not JSON text (" + parsed.Error + ")"};
    const nlohmann::json root = std::move(parsed.Value);
    if (!root.is_object()) return {std::nullopt, "$: expected an object"};
    const auto fields = root.find("saveFields");
    if (fields == root.end() || !fields->is_object())
        return {std::nullopt, "$.saveFields: expected an object"};
    SaveData data;
    // Keys are not compared with NameField, and an empty object gives an empty table.
    for (const auto& [key, value] : fields->items()) {
        if (!value.is_string())
            return {std::nullopt, "$.saveFields." + key + ": expected a string"};
        data.saveFields.emplace(key, value.get<std::string>());
    }
    return {std::move(data), {}};
}

}  // namespace save
