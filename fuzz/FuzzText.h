#pragma once
// The fuzzer's bytes as the text a reader is given, and content files read once at start.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "core/ConfigReader.h"

namespace grove_fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A real content file a loader needs beside the fuzzed one; start-up stops if it is broken.
inline content::ConfigReader RealContent(const std::filesystem::path& relative) {
    content::ConfigReader reader =
        content::ConfigReader::FromFile(std::filesystem::path(GROVE_CONTENT_DIR) / relative);
    if (!reader.Ok()) {
        std::fprintf(stderr, "%s\n", reader.Error().c_str());
        std::abort();
    }
    return reader;
}

// Stops the run with a message: a broken invariant is as much a finding as a crash.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace grove_fuzz
