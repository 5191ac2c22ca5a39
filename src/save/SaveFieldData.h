#pragma once
// The defaults asset: the value text a new player starts with, one entry for every NameField
// key, read once from content/SaveFieldData.json.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace save {

class SaveFieldData {
  public:
    struct LoadResult;

    // A missing or extra key, a value that is not a string, or a non-empty value that is not
    // JSON text fails with "<file>: <json path>: <what was expected>".
    static LoadResult Load(const std::filesystem::path& file);
    static LoadResult FromText(std::string_view text, std::string source);
    // GROVE_CONTENT_DIR/SaveFieldData.json.
    static std::filesystem::path DefaultFile();

    // Key text to default value text (empty: nothing stored for a new player).
    const std::map<std::string, std::string, std::less<>>& SaveFields() const {
        return _saveFields;
    }

  private:
    std::map<std::string, std::string, std::less<>> _saveFields;
};

struct SaveFieldData::LoadResult {
    SaveFieldData Data;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

}  // namespace save
