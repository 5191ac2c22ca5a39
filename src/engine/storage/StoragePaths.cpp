#include "engine/storage/StoragePaths.h"

#include <cstdlib>

namespace engine {
namespace {
// Relative values are ignored, as the base-directory convention asks.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
}  // namespace

std::optional<std::filesystem::path> StoragePaths::DataFolder() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME")) return *xdg / "grovewarden";
    if (auto home = AbsoluteFromEnv("HOME")) return *home / ".local" / "share" / "grovewarden";
    return std::nullopt;
}

}  // namespace engine
