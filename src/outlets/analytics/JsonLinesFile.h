#pragma once
// An append-only file of JSON lines, opened at the first line; a file that cannot be written
// is reported once and its lines are dropped, so analytics never stops the game.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace services {

class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path path) : _path(std::move(path)) {}

    void Append(const nlohmann::json& line);
    const std::filesystem::path& Path() const { return _path; }

  private:
    bool Open();

    std::filesystem::path _path;
    std::ofstream _out;
    bool _failed = false;
};

}  // namespace services
