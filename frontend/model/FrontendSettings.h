#pragma once
// The window's own preferences (not game progress): camera shake and fullscreen, kept as a
// small JSON file in the user's configuration folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace frontend {

struct FrontendSettings {
    bool cameraShake = true;
    bool fullscreen = false;

    static constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

    // $XDG_CONFIG_HOME/grovewarden/window.json, else ~/.config/grovewarden/window.json.
    static std::filesystem::path DefaultFile();
    // A missing file gives the defaults and true. A broken one gives the defaults, false and
    // a message naming the file and the fault; the file is left alone.
    static bool Load(const std::filesystem::path& file, FrontendSettings& out, std::string& error);
    // The same reading of the file's text; `source` names it in the message.
    static bool Parse(std::string_view text, const std::string& source, FrontendSettings& out,
                      std::string& error);
    bool Save(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace frontend
