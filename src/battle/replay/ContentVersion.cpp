/*
 * Hashes a folder's files into one 64-bit number: list them, sort them, then mix each one's
 * relative path and bytes into the same running hash.
 */
#include "battle/replay/ContentVersion.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace battle {
namespace {
void Mix(std::uint64_t& hash, const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 1099511628211ull;
    }
}
}  // namespace

std::uint64_t ContentVersion::Of(const std::filesystem::path& contentDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) return 0;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no fixed order, and the hash depends on order.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.lexically_relative(contentDir).generic_string();
        // The +1 takes in the terminating zero, which parts name from contents; without it file
        // "a" holding "bc" and file "ab" holding "c" would both mix as "abc".
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        Mix(hash, bytes.data(), bytes.size());
    }
    return hash;
}

}  // namespace battle
