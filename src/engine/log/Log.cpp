/*
 * Passes each message at or above the minimum level to a single sink shared by the whole process.
 * SetSink hands the old sink back to its caller, and LogCapture uses that to put itself in place
 * and later restore what was there.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogLevel g_minimum = LogLevel::Debug;
int g_errors = 0;

void StderrSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

Log::Sink& Log::CurrentSink() {
    // Built on first use, so logging works even from another file's static initialiser.
    static Sink sink = StderrSink;
    return sink;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++g_errors;
    // Relies on the enumerators being declared from least to most severe.
    if (level < g_minimum) return;
    CurrentSink()(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    g_minimum = level;
}
int Log::ErrorCount() {
    return g_errors;
}

void Log::WriteStderr(LogLevel level, std::string_view message) {
    StderrSink(level, message);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address while installed. Nested
    // captures must end in reverse order, as scopes do, for the right sink to return.
    _previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        _entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
