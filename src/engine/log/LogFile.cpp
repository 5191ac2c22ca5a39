/*
 * Writes timestamped log lines straight to a descriptor, without a buffer in the program. Open
 * moves the last run's file aside and then creates a new one, and the resulting object owns the
 * descriptor until its destructor closes it. Write counts the bytes that reached the file and,
 * once a line would pass the limit, puts the notice there instead and ignores later messages.
 */
#include "engine/log/LogFile.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view LimitNotice =
    "[warning] log: the file reached its size limit; later messages go to stderr only\n";

// "2026-12-31T23:59:59.123Z " into `out` (at least 32 bytes); its length.
std::size_t FormatNow(char* out, std::size_t size) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    const std::size_t n = std::strftime(out, size, "%Y-%m-%dT%H:%M:%S", &utc);
    // Milliseconds are padded to three digits: 7000000 ns gives ".007Z ".
    const int more =
        std::snprintf(out + n, size - n, ".%03ldZ ", static_cast<long>(now.tv_nsec / 1000000));
    return n + static_cast<std::size_t>(more > 0 ? more : 0);
}

}  // namespace

std::filesystem::path LogFile::PreviousPath(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    // += extends the file name itself, where /= would add a path component.
    previous += ".1";
    return previous;
}

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& path, std::uintmax_t limit,
                                       std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = path.parent_path().string() + ": cannot create the folder: " + ec.message();
        return nullptr;
    }
    // On a first run there is nothing to move and this step is skipped. It must come before the
    // open below, whose O_TRUNC would wipe the previous run's log.
    if (std::filesystem::is_regular_file(path, ec)) {
        std::filesystem::rename(path, PreviousPath(path), ec);
        if (ec) {
            error = path.string() + ": cannot keep the previous log: " + ec.message();
            return nullptr;
        }
    }
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = path.string() + ": cannot open: " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<LogFile>(new LogFile(path, fd, limit));
}

LogFile::LogFile(std::filesystem::path path, int fd, std::uintmax_t limit)
    : _path(std::move(path)), _fd(fd), _limit(limit) {}

LogFile::~LogFile() {
    ::close(_fd);
}

bool LogFile::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(_fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void LogFile::Write(LogLevel level, std::string_view message) {
    // Covers the size check, the write and the count together, so lines from several threads
    // neither mix nor slip past the limit.
    std::lock_guard lock(_mutex);
    if (_full) return;
    char prefix[64];
    std::size_t length = FormatNow(prefix, sizeof prefix);
    // The time takes 25 bytes and the longest tag, "[warning] ", 10, well within the 64.
    const int tag =
        std::snprintf(prefix + length, sizeof prefix - length, "[%s] ", ToString(level));
    length += static_cast<std::size_t>(tag > 0 ? tag : 0);
    // The 1 is the newline. The notice has 81 bytes, so with a limit of 1000 and 900 written, a
    // line of 19 bytes still fits and one of 20 brings the notice.
    const std::uintmax_t line = length + message.size() + 1;
    // The notice always fits: the limit leaves room for it.
    if (_written + line + LimitNotice.size() > _limit) {
        // Final for this object: a later, shorter line is dropped even if it would fit.
        _full = true;
        WriteAll(LimitNotice.data(), LimitNotice.size());
        return;
    }
    // One call writes the three parts as a line without copying the message. The casts are there
    // because iovec has no const form; writev only reads the data.
    iovec parts[3] = {{prefix, length},
                      {const_cast<char*>(message.data()), message.size()},
                      {const_cast<char*>("\n"), 1}};
    const ssize_t n = ::writev(_fd, parts, 3);
    // A short write is rare (a full disk); the rest of the line is then given up.
    if (n > 0) _written += static_cast<std::uintmax_t>(n);
}

}  // namespace engine
