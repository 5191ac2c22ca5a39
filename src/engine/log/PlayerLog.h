#pragma once
// The log a player can attach to a report: every message goes to stderr and to
// grovewarden.log in the state folder (the previous run's kept as grovewarden.log.1), and a
// crash writes crash.log there. Both programs hold one for their whole run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/log/LogFile.h"

namespace engine {

class PlayerLog {
  public:
    static constexpr const char* LogFileName = "grovewarden.log";
    static constexpr const char* CrashFileName = "crash.log";

    // In StoragePaths::StateFolder(); without one, or when a file cannot be opened, the log
    // stays on stderr and says why there.
    PlayerLog();
    explicit PlayerLog(std::optional<std::filesystem::path> folder,
                       std::uintmax_t fileLimit = LogFile::DefaultLimit);
    // Restores the sink and the crash handlers that were there before.
    ~PlayerLog();
    PlayerLog(const PlayerLog&) = delete;
    PlayerLog& operator=(const PlayerLog&) = delete;

    // Empty while the log goes to stderr only.
    std::optional<std::filesystem::path> LogPath() const;
    bool WritesCrashReports() const { return _crashLog; }

  private:
    std::unique_ptr<LogFile> _file;
    Log::Sink _previous;
    bool _crashLog = false;
};

}  // namespace engine
