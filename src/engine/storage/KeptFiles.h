#pragma once
// Sets a file aside under the first free "<file>.<label>.<n>", byte for byte, so that damaged
// or replaced data survives whatever is written at its place afterwards.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class KeptFiles {
  public:
    // The path of the copy, or empty with `error` naming the file and the reason.
    static std::filesystem::path Copy(const std::filesystem::path& file, std::string_view label,
                                      std::string& error);
    // Moves the file itself (never over an existing one); same results as Copy.
    static std::filesystem::path Move(const std::filesystem::path& file, std::string_view label,
                                      std::string& error);
};

}  // namespace engine
