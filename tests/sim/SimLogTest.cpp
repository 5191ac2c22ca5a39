// The simulator's log: stderr and the state folder's file, never stdout, which carries only
// its JSON summary.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// Runs the simulator binary twice on one state folder, then checks that stdout held one JSON line
// each time and that the log files are in the folder. A file that cannot be opened reads as empty
// text, so a missing log fails the checks for emptiness.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SimulatorLog, GoesToTheStateFolderAndLeavesStdoutToTheSummary) {
    // Found beside the test's own executable through /proc, so the working directory does not
    // matter.
    const auto binary =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grovewarden-sim";
    const auto state = std::filesystem::temp_directory_path() / "grove-sim-log-state";
    std::filesystem::remove_all(state);
    const auto folder = state / "grovewarden";
    // The second start is what moves the first run's log to grovewarden.log.1.
    for (int run = 0; run < 2; ++run) {
        const std::string command =
            "XDG_STATE_HOME=" + state.string() + " " + binary.string() + " --frames 3 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) out += static_cast<char>(c);
        pclose(pipe);
        ASSERT_FALSE(out.empty());
        // The first newline must be the last character, which rules out both a second line and an
        // unfinished one.
        ASSERT_EQ(out.find('\n'), out.size() - 1) << "one line only:\n" << out;
        const nlohmann::json summary = nlohmann::json::parse(out, nullptr, false);
        ASSERT_TRUE(summary.is_object()) << out;
        EXPECT_EQ(summary["errors"], 0);
    }
    const std::string log = Read(folder / "grovewarden.log");
    EXPECT_FALSE(log.empty());
    EXPECT_NE(log.find("] "), std::string::npos) << log;
    EXPECT_FALSE(Read(folder / "grovewarden.log.1").empty()) << "the first run's log is kept";
    EXPECT_FALSE(std::filesystem::exists(folder / "crash.log")) << "no crash, no report";
    std::filesystem::remove_all(state);
}

}  // namespace
