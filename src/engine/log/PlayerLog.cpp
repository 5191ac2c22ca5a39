/*
 * Sets up the log file and the crash report, then installs a sink that sends each message to
 * stderr, the file if there is one, and the crash ring. Failures are collected and logged once
 * that sink is in place.
 */
#include "engine/log/PlayerLog.h"

#include <unistd.h>

#include <string>

#include "engine/log/CrashLog.h"
#include "engine/storage/StoragePaths.h"

namespace engine {

PlayerLog::PlayerLog() : PlayerLog(StoragePaths::StateFolder()) {}

PlayerLog::PlayerLog(std::optional<std::filesystem::path> folder, std::uintmax_t fileLimit) {
    std::string fileError;
    std::string crashError;
    if (!folder) {
        fileError = "no state folder (neither XDG_STATE_HOME nor HOME is an absolute path)";
    } else {
        _file = LogFile::Open(*folder / LogFileName, fileLimit, fileError);
        // Tried only after the log file has opened; otherwise crashError stays empty and the
        // file's warning stands alone.
        if (_file) _crashLog = CrashLog::Install(*folder / CrashFileName, crashError);
    }
    // The sink keeps this bare pointer, so it must be gone before _file is destroyed; the
    // destructor therefore restores the old sink first.
    LogFile* file = _file.get();
    // The file's first line says whose run it is, even when nothing else is logged.
    if (file) file->Write(LogLevel::Info, "log started, process " + std::to_string(::getpid()));
    _previous = Log::SetSink([file](LogLevel level, std::string_view message) {
        Log::WriteStderr(level, message);
        if (file) file->Write(level, message);
        CrashLog::Remember(level, message);
    });
    if (!fileError.empty()) Log::Warning("log: " + fileError + "; logging to stderr only");
    if (!crashError.empty()) Log::Warning("log: " + crashError + "; no crash report this run");
}

PlayerLog::~PlayerLog() {
    Log::SetSink(std::move(_previous));
    if (_crashLog) CrashLog::Uninstall();
}

std::optional<std::filesystem::path> PlayerLog::LogPath() const {
    if (!_file) return std::nullopt;
    return _file->Path();
}

}  // namespace engine
