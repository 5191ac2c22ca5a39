#pragma once
// Writes what it can about a crash (a fatal signal, an uncaught exception) to a file opened in
// advance. The signal handler only copies fixed memory and calls write(2) on that descriptor.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace engine {

class CrashLog {
  public:
    // Opens `file` for appending (earlier reports are kept) and installs the handlers for
    // SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT and std::terminate. False, with `error` set, when
    // the file cannot be opened; then nothing is installed.
    static bool Install(const std::filesystem::path& file, std::string& error);
    // Puts the previous handlers back, closes the file and removes it when it is still empty.
    static void Uninstall();
    static bool IsInstalled();

    // A line the report ends with (where the battle's replay is kept); the first 511 bytes are
    // copied into fixed memory. Empty removes it.
    static void SetNote(std::string_view note);

    // Keeps the line among the last few the report repeats (a fixed ring; no allocation).
    static void Remember(LogLevel level, std::string_view message);
};

}  // namespace engine
