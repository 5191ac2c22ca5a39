#pragma once
// The device's account on the cloud server: the player id and secret the server gave on first
// contact, kept owner-only in the key folder beside the save key.
#include <filesystem>
#include <optional>
#include <string>

namespace services {

struct ServerAccount {
    std::string Player;
    std::string Secret;

    // <config folder>/grovewarden/server-account.json; empty without a config folder.
    static std::optional<std::filesystem::path> DefaultPath();
    // Empty when the file is missing or unreadable (then a new account is made).
    static std::optional<ServerAccount> Load(const std::filesystem::path& path);
    // Empty on success, else why it could not be written.
    std::string Store(const std::filesystem::path& path) const;
    // Replaces the file whole (owner-only, flushed); empty on success, else why not.
    static std::string WriteOwnerOnly(const std::filesystem::path& path, const std::string& text);
};

}  // namespace services
