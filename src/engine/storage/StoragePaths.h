#pragma once
// Where the game keeps its files on the desktop, by the base-directory convention: data in
// $XDG_DATA_HOME/grovewarden (else ~/.local/share/grovewarden), settings in $XDG_CONFIG_HOME
// (else ~/.config), state such as logs of events in $XDG_STATE_HOME (else ~/.local/state).
#include <filesystem>
#include <optional>

namespace engine {

class StoragePaths {
  public:
    // Each is empty when neither its variable nor HOME gives an absolute folder.
    static std::optional<std::filesystem::path> DataFolder();
    static std::optional<std::filesystem::path> ConfigFolder();
    static std::optional<std::filesystem::path> StateFolder();
};

}  // namespace engine
