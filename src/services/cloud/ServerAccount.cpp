/*
 * Reads and writes the small JSON file that holds the device's player id and secret. Load accepts
 * it only when both are strings, and Store hands its text to WriteOwnerOnly, which the cloud
 * database also uses for its waiting writes. Errors come back as text or an empty optional.
 */
#include "services/cloud/ServerAccount.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/storage/StoragePaths.h"

namespace services {

std::optional<std::filesystem::path> ServerAccount::DefaultPath() {
    auto folder = engine::StoragePaths::ConfigFolder();
    if (!folder) return std::nullopt;
    return *folder / "server-account.json";
}

std::optional<ServerAccount> ServerAccount::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Malformed text gives a discarded value instead of an exception; it is no object, so the
    // check below rejects it.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object() || !json.contains("player") || !json["player"].is_string() ||
        !json.contains("secret") || !json["secret"].is_string())
        return std::nullopt;
    return ServerAccount{json["player"].get<std::string>(), json["secret"].get<std::string>()};
}

std::string ServerAccount::Store(const std::filesystem::path& path) const {
    return WriteOwnerOnly(path,
                          nlohmann::json{{"player", Player}, {"secret", Secret}}.dump() + "\n");
}

std::string ServerAccount::WriteOwnerOnly(const std::filesystem::path& path,
                                          const std::string& text) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Written beside the target, because rename replaces a file in one step only within the same
    // file system.
    const std::filesystem::path temporary = path.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return path.string() + ": cannot be created (" + std::strerror(errno) + ")";
    // A short write counts as a failure. The flush comes before the rename, so the final name does
    // not point at unflushed data after a crash.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return path.string() + ": cannot be written (" + std::strerror(errno) + ")";
    }
    return {};
}

}  // namespace services
