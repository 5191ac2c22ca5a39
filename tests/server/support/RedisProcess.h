#pragma once
// A redis-server started for one test on a free loopback port, with no persistence, stopped
// (and waited for) when the object goes.
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <hiredis/hiredis.h>

namespace servertest {

// A loopback port free now (0 asks the system for one); 0 when `wanted` is taken.
inline int FreePort(int wanted = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(wanted));
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

// A cluster node also listens on its port + 10000 (the cluster bus): both must be free, so
// the port is drawn below the ephemeral range.
inline int FreeClusterPort() {
    static std::uint32_t state = static_cast<std::uint32_t>(::getpid()) * 2654435761u;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        state = state * 1664525u + 1013904223u;
        const int port = 20000 + static_cast<int>((state >> 8) % 25000);
        if (FreePort(port) == port && FreePort(port + 10000) == port + 10000) return port;
    }
    return 0;
}

// Runs a command to completion, its output discarded; its exit status.
inline int RunCommand(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RedisProcess {
  public:
    // Whether redis-server is on the PATH; suites skip, saying so, when it is not.
    static bool Installed() {
        const char* path = std::getenv("PATH");
        std::string folders = path ? path : "";
        std::size_t start = 0;
        while (start <= folders.size()) {
            const std::size_t end = std::min(folders.find(':', start), folders.size());
            const std::filesystem::path candidate =
                std::filesystem::path(folders.substr(start, end - start)) / "redis-server";
            if (::access(candidate.c_str(), X_OK) == 0) return true;
            start = end + 1;
        }
        return false;
    }
    static constexpr const char* Missing =
        "redis-server is not installed (apt-get install redis-server); these tests need a real "
        "Redis";

    explicit RedisProcess(std::vector<std::string> extra = {}, int port = FreePort())
        : _port(port) {
        _dir = std::filesystem::temp_directory_path() /
               ("grove-redis-" + std::to_string(::getpid()) + "-" + std::to_string(_port));
        std::filesystem::create_directories(_dir);
        std::vector<std::string> args{"redis-server",
                                      "--port",
                                      std::to_string(_port),
                                      "--bind",
                                      "127.0.0.1",
                                      "--save",
                                      "",
                                      "--appendonly",
                                      "no",
                                      "--dir",
                                      _dir.string(),
                                      "--logfile",
                                      (_dir / "redis.log").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        _args = std::move(args);
        Start();
        WaitUntilAnswering();
    }
    ~RedisProcess() {
        Kill();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    int Port() const { return _port; }
    bool Answering() const {
        timeval timeout{0, 200000};
        redisContext* context = redisConnectWithTimeout("127.0.0.1", _port, timeout);
        bool up = false;
        if (context && !context->err) {
            auto* reply = static_cast<redisReply*>(redisCommand(context, "PING"));
            up = reply && reply->type == REDIS_REPLY_STATUS;
            if (reply) freeReplyObject(reply);
        }
        if (context) redisFree(context);
        return up;
    }
    // After Kill: the same node again, on its port and folder (a cluster node keeps its
    // identity in its nodes.conf there).
    void Restart() {
        if (_pid > 0) return;
        Start();
        WaitUntilAnswering();
    }
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

  private:
    void Start() {
        _pid = ::fork();
        if (_pid == 0) {
            std::vector<char*> argv;
            for (const auto& arg : _args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
    }
    void WaitUntilAnswering() const {
        for (int i = 0; i < 100 && !Answering(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    int _port;
    std::vector<std::string> _args;
    pid_t _pid = -1;
    std::filesystem::path _dir;
};

}  // namespace servertest
