#include "FreshSave.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

FreshSave::FreshSave() : _folder(Base() / ("grovewarden-sim-" + std::to_string(::getpid()))) {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
    std::filesystem::create_directories(_folder, ignored);
    setenv("XDG_DATA_HOME", _folder.c_str(), 1);
    // The save's key too: a key without its store is read as a lost save, not a new one.
    setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
}

FreshSave::~FreshSave() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::filesystem::path FreshSave::Base() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}
