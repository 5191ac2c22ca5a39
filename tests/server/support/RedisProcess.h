#pragma once
// A redis-server started for one test on a free loopback port, with no persistence, stopped
// (and waited for) when the object goes.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <hiredis/hiredis.h>

namespace servertest {

inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Runs a command to completion; its exit status.
inline int RunCommand(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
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
    explicit RedisProcess(std::vector<std::string> extra = {}) : _port(FreePort()) {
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
        _pid = ::fork();
        if (_pid == 0) {
            std::vector<char*> argv;
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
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
    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

  private:
    void WaitUntilAnswering() const {
        for (int i = 0; i < 100 && !Answering(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    int _port;
    pid_t _pid = -1;
    std::filesystem::path _dir;
};

}  // namespace servertest
