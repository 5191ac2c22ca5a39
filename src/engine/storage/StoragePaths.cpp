/*
 * Builds each folder path from the environment afresh on every call, through one shared lookup
 * with a fallback under HOME. It only computes paths and creates no folder.
 */
#include "engine/storage/StoragePaths.h"

#include <cstdlib>

namespace engine {
namespace {
// Relative values are ignored, as the base-directory convention asks.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// The game's folder under $<variable>, else under $HOME/<fallback>.
std::optional<std::filesystem::path> GameFolder(const char* variable, const char* fallback) {
    // A rejected value falls through to HOME: with XDG_DATA_HOME=data and HOME=/h, the data folder
    // is /h/.local/share/grovewarden.
    if (auto xdg = AbsoluteFromEnv(variable)) return *xdg / "grovewarden";
    if (auto home = AbsoluteFromEnv("HOME")) return *home / fallback / "grovewarden";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> StoragePaths::DataFolder() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> StoragePaths::ConfigFolder() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> StoragePaths::StateFolder() {
    return GameFolder("XDG_STATE_HOME", ".local/state");
}

}  // namespace engine
