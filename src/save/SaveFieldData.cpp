/*
 * Loads the default save table from JSON, which must have exactly the NameField names as keys and
 * JSON text or the empty text as values. Complaints about single entries are gathered in the
 * reader, so one run reports them together, and data is returned only when there are none.
 */
#include "save/SaveFieldData.h"

#include <nlohmann/json.hpp>

#include "core/ConfigReader.h"
#include "save/NameField.h"

namespace save {

SaveFieldData::LoadResult SaveFieldData::Load(const std::filesystem::path& file) {
    content::ConfigReader reader = content::ConfigReader::FromFile(file);
    if (!reader.Ok()) return {{}, reader.Error()};
    // The parsed file is turned back into text so that files and plain text pass through the same
    // checks; the file's path serves as the source name.
    return FromText(reader.Root().Raw()->dump(), file.string());
}

std::filesystem::path SaveFieldData::DefaultFile() {
    return std::filesystem::path(GROVE_CONTENT_DIR) / "SaveFieldData.json";
}

SaveFieldData::LoadResult SaveFieldData::FromText(std::string_view text, std::string source) {
    content::ConfigReader reader = content::ConfigReader::FromText(text, std::move(source));
    LoadResult result;
    const content::ConfigNode fields = reader.Root()["SaveFields"];
    // Asked only when the text itself was readable. The return below must come before the loop,
    // which needs an object to walk through.
    if (reader.Ok() && !fields.IsObject()) fields.Fail("an object of key to default text");
    if (!reader.Ok()) return {{}, reader.Error()};

    for (const auto& [key, value] : fields.Raw()->items()) {
        const std::string path = fields.Path() + "." + key;
        if (!NameFieldFromString(key)) {
            reader.Report(path, "unknown key (expected only NameField names)");
        } else if (!value.is_string()) {
            reader.Report(path, "expected a string holding JSON text, found " +
                                    std::string(content::KindOf(value)));
        } else if (const auto& valueText = value.get_ref<const std::string&>();
                   !valueText.empty() && !nlohmann::json::accept(valueText)) {
            // The text abc is refused, while 12 and "abc" with its quotes are accepted.
            reader.Report(path,
                          "expected JSON text or the empty text, found \"" + valueText + "\"");
        } else {
            result.Data._saveFields.emplace(key, value.get<std::string>());
        }
    }
    // The loop above finds keys too many, this one finds keys too few.
    for (std::string_view name : NameFieldNames) {
        if (!fields.Raw()->contains(name))
            reader.Report(fields.Path(), "missing key \"" + std::string(name) + "\"");
    }
    // A single complaint discards the entries already collected, so no partly filled table gets
    // out.
    if (!reader.Ok()) return {{}, reader.Error()};
    return result;
}

}  // namespace save
