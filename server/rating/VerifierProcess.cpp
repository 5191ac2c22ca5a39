/*
 * Plays a replay again in a child process, so that a crash or a runaway battle ends the child and
 * not the server. Run sends the replay over one socket pair, reads the JSON verdict from another
 * and holds the child to a wall-clock deadline, while the child sets its own resource limits
 * before exec. How the child ended and what it printed then decide the result: Refused is final
 * for the entry, while Failed means another try.
 */
#include "server/rating/VerifierProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace server {
namespace {

// The verifier's options, as VerifierChild reads them.
std::vector<std::string> ChildArgs(const VerifyConfig& config, int claimedWave) {
    const VerifyLimits& limits = config.Limits;
    std::vector<std::string> args{config.Program,   "--verify-replay",
                                  "--claimed-wave", std::to_string(claimedWave),
                                  "--max-bytes",    std::to_string(limits.MaxReplayBytes),
                                  "--max-frames",   std::to_string(limits.MaxFrames),
                                  "--max-seconds",  std::to_string(limits.MaxSimulatedSeconds)};
    if (!config.ContentDir.empty()) {
        args.push_back("--content");
        args.push_back(config.ContentDir);
    }
    return args;
}

// In the forked child: only system calls from here to exec.
[[noreturn]] void BecomeVerifier(int input, int output, const std::vector<char*>& argv,
                                 rlim_t memory, rlim_t cpuSeconds) {
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    // The server's sockets and files stay with the server.
    ::close_range(3, ~0u, 0);
#if !defined(GROVE_SANITIZED)
    const rlimit space{memory, memory};
    ::setrlimit(RLIMIT_AS, &space);
#else
    (void)memory;
#endif
    // The soft limit sends SIGXCPU, which Run reads as too slow; the hard one, a second later,
    // kills.
    const rlimit cpu{cpuSeconds, cpuSeconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

}  // namespace

ReplayVerdict VerifierProcess::Run(std::string_view replayBytes, int claimedWave) const {
    const VerifyLimits& limits = _config.Limits;
    if (replayBytes.size() > limits.MaxReplayBytes)
        return ReplayVerdict::Refuse("the replay is " + std::to_string(replayBytes.size()) +
                                     " bytes; at most " + std::to_string(limits.MaxReplayBytes) +
                                     " are accepted");
    if (_config.Program.empty()) return ReplayVerdict::Fail("no verifier program is configured");

    // Sockets rather than pipes: a verifier that dies early makes a send fail, not signal.
    int in[2], out[2];
    // Index 0 of each pair stays here and index 1 becomes the child's stdin or stdout.
    // Close-on-exec keeps them out of programs that other threads start; the copies made by dup2
    // do not carry the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
        return ReplayVerdict::Fail("no socket for the verifier");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return ReplayVerdict::Fail("no socket for the verifier");
    }
    // Built before the fork, because another thread may hold the allocator's lock at that moment
    // and the child could then wait for it forever. argv points into args, which must outlive it.
    const std::vector<std::string> args = ChildArgs(_config, claimedWave);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // For 2.5 wall seconds this gives 3 + 1 = 4 CPU seconds. Unlike the deadline below, this limit
    // holds in the child even if the server dies.
    const auto cpuSeconds = static_cast<rlim_t>(std::ceil(limits.MaxWallSeconds)) + 1;

    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) BecomeVerifier(in[1], out[1], argv, limits.MaxMemoryBytes, cpuSeconds);
    ::close(in[1]);
    ::close(out[1]);
    if (pid < 0) {
        ::close(in[0]);
        ::close(out[0]);
        return ReplayVerdict::Fail("the verifier process cannot be started");
    }

    const auto deadline = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(limits.MaxWallSeconds));
    std::size_t sent = 0;
    int input = in[0];
    std::string output;
    bool timedOut = false;
    bool stopped = false;
    for (;;) {
        // Closing the socket is how the child sees the end of the replay; an empty replay is
        // closed on the first pass.
        if (input >= 0 && sent == replayBytes.size()) {
            ::close(input);
            input = -1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        if (_stop && _stop->load()) {
            stopped = true;
            break;
        }
        // Sending and receiving share one poll, so that the two sides cannot block each other with
        // both buffers full.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {input, POLLOUT, 0}};
        // Short waits, so that a stop is seen soon.
        const int ready =
            ::poll(fds, input >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 100)));
        if (ready < 0 && errno != EINTR) break;
        // A timeout or an interrupted wait goes round again to check the deadline and the stop
        // flag.
        if (ready <= 0) continue;
        if (input >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::send(input, replayBytes.data() + sent, replayBytes.size() - sent,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                sent = replayBytes.size();  // it stopped reading; its answer says why
            }
        }
        if (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) {
            char chunk[4096];
            const ssize_t n = ::recv(out[0], chunk, sizeof chunk, MSG_DONTWAIT);
            if (n == 0) break;
            if (n > 0) output.append(chunk, static_cast<std::size_t>(n));
            // A verdict is one short line; anything longer is not one.
            if (output.size() > 64 * 1024) break;
        }
    }
    if (input >= 0) ::close(input);
    ::close(out[0]);
    if (timedOut || stopped) ::kill(pid, SIGKILL);
    // Waiting also reaps the child, which would otherwise stay as a zombie; a wait broken off by a
    // signal is repeated.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Checked before the signal, since the SIGKILL sent above would otherwise be read as the
    // replay's own fault and refuse the entry.
    if (stopped) return ReplayVerdict::Fail("the server is stopping");
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", limits.MaxWallSeconds);
    if (timedOut || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU))
        return ReplayVerdict::Refuse(std::string("the replay takes longer than ") + seconds +
                                     " s to verify");
    // Refused rather than Failed: a replay that crashes the verifier would otherwise be tried
    // again and again.
    if (WIFSIGNALED(status))
        return ReplayVerdict::Refuse("the replay stops the verifier (signal " +
                                     std::to_string(WTERMSIG(status)) + ")");
    // A failed exec lands here with status 127.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ReplayVerdict::Fail("the verifier exited with status " +
                                   std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    // Parsing without exceptions turns empty or broken output into a discarded value, for which
    // FromJson gives Failed.
    ReplayVerdict verdict = ReplayVerdict::FromJson(nlohmann::json::parse(output, nullptr, false));
    // A verdict without its own time gets the one measured here, which includes starting the
    // process.
    if (verdict.WallSeconds <= 0.0) verdict.WallSeconds = wall;
    return verdict;
}

}  // namespace server
