#pragma once
// Runs the simulator binary built next to the test, as scripts and benchmarks run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace simtest {

inline std::filesystem::path SimulatorBinary() {
    const auto binary =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grovewarden-sim";
    EXPECT_TRUE(std::filesystem::exists(binary)) << binary << " is not built";
    return binary;
}

// The binary's stdout for `arguments` (with --quiet), its log in a state folder of its own.
// `environment` is put before the command, as "NAME=value ...".
inline std::string SimulatorOutput(const std::string& arguments,
                                   const std::string& environment = "") {
    const auto state = std::filesystem::temp_directory_path() / "grove-h22-sim-state";
    const std::string command = environment + " XDG_STATE_HOME=" + state.string() + " " +
                                SimulatorBinary().string() + " --quiet " + arguments +
                                " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) out += static_cast<char>(c);
    pclose(pipe);
    std::filesystem::remove_all(state);
    return out;
}

}  // namespace simtest
