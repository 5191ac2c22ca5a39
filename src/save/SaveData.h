#pragma once
// The save table: key text to the JSON text of its value (empty when nothing is stored), and
// its stored form {"saveFields": {"<key>": "<value text>", ...}}.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace save {

struct SaveData {
    std::map<std::string, std::string, std::less<>> saveFields;

    std::string ToJsonText() const;

    struct ParseResult;
    // Strict: any value that is not a string rejects the whole copy, so a damaged copy is never
    // merged half-way.
    static ParseResult FromJsonText(std::string_view text);
};

struct SaveData::ParseResult {
    std::optional<SaveData> Data;
    std::string Error;  // what is wrong with the text; empty on success
};

}  // namespace save
