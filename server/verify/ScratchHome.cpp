/*
 * Gives this process an empty folder of its own and points the XDG data, config and state
 * variables at it, so it has to be constructed before anything looks those variables up.
 */
#include "server/verify/ScratchHome.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace server {

ScratchHome::ScratchHome() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path(ec);
    _folder = base / ("grovewarden-verify-" + std::to_string(::getpid()));
    // Process ids get reused, so a leftover folder goes first; create_directories returns true
    // only when it makes something.
    std::filesystem::remove_all(_folder, ec);
    _ready = std::filesystem::create_directories(_folder / "config", ec);
    ::setenv("XDG_DATA_HOME", _folder.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (_folder / "state").c_str(), 1);
}

ScratchHome::~ScratchHome() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace server
