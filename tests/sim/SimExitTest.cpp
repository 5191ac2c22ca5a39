// SIGINT and SIGTERM end the simulator as a normal exit: it stops after the frame under way,
// saves, prints its summary and exits 0, rather than dying with the save a second behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

struct Stopped {
    int status = -1;
    std::string out;
};

Stopped RunAndSignal(int signal, const std::filesystem::path& home) {
    const auto binary =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grovewarden-sim";
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(pipeFds[0]);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            setenv(name, (home / name).c_str(), 1);
        ::execl(binary.c_str(), binary.c_str(), "--frames", "100000000", nullptr);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // Past start-up: the log file and the save folder are there once the game is in its
    // lobby (a slow build, such as the sanitizer's, takes seconds to get there).
    const auto log = home / "XDG_STATE_HOME" / "grovewarden" / "grovewarden.log";
    const auto saves = home / "XDG_DATA_HOME" / "grovewarden";
    for (int i = 0; i < 1000 && !(std::filesystem::exists(log) && std::filesystem::exists(saves));
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(child, signal);
    Stopped result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    ::waitpid(child, &result.status, 0);
    return result;
}

TEST(SimulatorExit, ASignalToStopIsANormalExitWithTheSummary) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const auto home =
            std::filesystem::temp_directory_path() / ("grove-sim-exit-" + std::to_string(signal));
        std::filesystem::remove_all(home);
        const Stopped run = RunAndSignal(signal, home);
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        const nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
        ASSERT_TRUE(summary.is_object()) << run.out;
        EXPECT_LT(summary["frames"].get<long long>(), 100000000LL);
        EXPECT_TRUE(std::filesystem::exists(home / "XDG_DATA_HOME" / "grovewarden"));
        std::filesystem::remove_all(home);
    }
}

}  // namespace
