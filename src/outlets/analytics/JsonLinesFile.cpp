/*
 * Opens the file on the first append, remembers a failed open, and writes each JSON value as one
 * line.
 */
#include "outlets/analytics/JsonLinesFile.h"

#include <system_error>

#include "engine/log/Log.h"

namespace services {

bool JsonLinesFile::Open() {
    if (_out.is_open()) return true;
    if (_failed) return false;
    std::error_code ec;
    // This error code does not decide the outcome: the open below does, and the code only adds its
    // reason to the log.
    std::filesystem::create_directories(_path.parent_path(), ec);
    _out.open(_path, std::ios::app);
    if (!_out) {
        _failed = true;
        engine::Log::Error("analytics: cannot write " + _path.string() +
                           (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    return true;
}

void JsonLinesFile::Append(const nlohmann::json& line) {
    if (!Open()) return;
    // Flushed per line: a crash keeps every event reported before it.
    _out << line.dump() << '\n' << std::flush;
}

}  // namespace services
