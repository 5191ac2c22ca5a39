#pragma once
// One run's log file: the previous run's file is kept beside it as <name>.1, and writing stops
// at a size limit (with a last line saying so) so a long session cannot fill the disk.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

class LogFile {
  public:
    static constexpr std::uintmax_t DefaultLimit = 4u * 1024u * 1024u;

    // Moves an existing file to <path>.1 (replacing the older one) and starts the file afresh,
    // readable by its owner only. Null with `error` set when the file cannot be opened.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& path, std::uintmax_t limit,
                                         std::string& error);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // One line: UTC time, level, message. Written at once, so a crash loses nothing before it.
    void Write(LogLevel level, std::string_view message);

    const std::filesystem::path& Path() const { return _path; }
    static std::filesystem::path PreviousPath(const std::filesystem::path& path);

  private:
    LogFile(std::filesystem::path path, int fd, std::uintmax_t limit);
    bool WriteAll(const char* data, std::size_t size);

    std::filesystem::path _path;
    int _fd;
    std::uintmax_t _limit;
    std::uintmax_t _written = 0;
    bool _full = false;
    std::mutex _mutex;
};

}  // namespace engine
