#pragma once
// The key settings file (settings.json beside the key): which key file the device store uses.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace save {

class KeySettings {
  public:
    struct Result {
        // Empty when the settings name no key file (the default one is used).
        std::optional<std::filesystem::path> KeyFile;
        std::string Error;
        bool Ok() const { return Error.empty(); }
    };

    // `text` is the contents of `settingsFile`; a named path is relative to its folder.
    static Result Parse(std::string_view text, const std::filesystem::path& settingsFile);
};

}  // namespace save
