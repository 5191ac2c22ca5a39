#pragma once
// The window's own preferences (not game progress): camera shake and fullscreen, kept as a
// small JSON file in the user's configuration folder.
#include <filesystem>
#include <string>

namespace frontend {

struct FrontendSettings {
    bool cameraShake = true;
    bool fullscreen = false;

    // $XDG_CONFIG_HOME/grovewarden/window.json, else ~/.config/grovewarden/window.json.
    static std::filesystem::path DefaultFile();
    // A missing file gives the defaults and true. A broken one gives the defaults, false and
    // a message naming the file and the fault; the file is left alone.
    static bool Load(const std::filesystem::path& file, FrontendSettings& out, std::string& error);
    bool Save(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace frontend
