#pragma once
// A fingerprint of the content folder (every file's path and bytes, in path order): a replay
// plays the same only with the content it was recorded with. Reads the folder once (about a
// megabyte); a missing folder gives 0.
#include <cstdint>
#include <filesystem>

namespace battle {

class ContentVersion {
  public:
    static std::uint64_t Of(const std::filesystem::path& contentDir);
};

}  // namespace battle
