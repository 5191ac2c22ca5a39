#pragma once
// Where the engine keeps its files on the desktop: $XDG_DATA_HOME/grovewarden, else
// $HOME/.local/share/grovewarden.
#include <filesystem>
#include <optional>

namespace engine {

class StoragePaths {
  public:
    // Empty when neither variable gives an absolute folder.
    static std::optional<std::filesystem::path> DataFolder();
};

}  // namespace engine
