/*
 * Runs a pool of forked workers, one per seed, and puts their output back in seed order. Each
 * worker writes to its own file; the parent starts workers while there is room, waits for one to
 * end, then copies out the files whose turn has come. It needs jobs to be at least 1, as with 0 no
 * worker starts and the loop ends at once.
 */
#include "SeedRuns.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "FreshSave.h"
#include "StopSignal.h"

namespace {

// Copies a finished worker's output to stdout.
void CopyOut(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char buffer[1 << 14];
    // The last, partial block makes read fail but still sets gcount: 40000 bytes come as 16384,
    // 16384 and 7232, and the next read gets 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        std::fwrite(buffer, 1, static_cast<std::size_t>(in.gcount()), stdout);
    std::fflush(stdout);
}

}  // namespace

int RunSeeds(const std::vector<unsigned>& seeds, int jobs,
             const std::function<int(unsigned)>& run) {
    const std::filesystem::path folder =
        FreshSave::Base() / ("grovewarden-sim-seeds-" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    // Named by index, not by seed, so a seed given twice gets two files.
    auto outputOf = [&](std::size_t index) { return folder / (std::to_string(index) + ".jsonl"); };

    std::map<pid_t, std::size_t> running;  // worker -> index of its seed
    std::vector<bool> done(seeds.size(), false);
    std::size_t next = 0;     // the next seed to start
    std::size_t printed = 0;  // seeds copied to stdout so far
    int worst = 0;
    // Anything still buffered here would be copied into each child by fork and printed again.
    std::fflush(stdout);
    while (printed < seeds.size()) {
        while (!StopRequested() && next < seeds.size() && static_cast<int>(running.size()) < jobs) {
            const pid_t child = ::fork();
            if (child < 0) {
                std::perror("grovewarden-sim: fork");
                worst = std::max(worst, 1);
                break;
            }
            if (child == 0) {
                const int out = ::open(outputOf(next).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (out < 0 || ::dup2(out, 1) < 0) ::_exit(1);
                ::close(out);
                const int status = run(seeds[next]);
                // _exit skips the exit handlers and static destructors inherited from the parent,
                // and with them the flush of stdout, so that is done by hand.
                std::fflush(stdout);
                ::_exit(status);
            }
            running[child] = next++;
        }
        // Seeds start in order, so once no worker is left each started seed has been copied out,
        // and leaving here loses no output.
        if (running.empty()) break;  // stopped, or no worker could start
        int raw = 0;
        const pid_t ended = ::waitpid(-1, &raw, 0);
        if (ended < 0) continue;  // interrupted by a signal: the workers stop on their own
        const auto it = running.find(ended);
        if (it == running.end()) continue;
        done[it->second] = true;
        running.erase(it);
        worst = std::max(worst, WIFEXITED(raw) ? WEXITSTATUS(raw) : 1);
        // If seeds 1 and 2 end before seed 0, nothing is copied until 0 ends; then all three
        // follow in one go.
        while (printed < seeds.size() && done[printed]) {
            CopyOut(outputOf(printed));
            std::filesystem::remove(outputOf(printed), ignored);
            ++printed;
        }
    }
    std::filesystem::remove_all(folder, ignored);
    return worst;
}
