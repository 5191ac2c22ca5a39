#pragma once
// The secret the device store is enciphered with: 32 random bytes kept as hex text in a key
// file with owner-only permissions, created on first run. Never logged.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace save {

class DeviceKey {
  public:
    static constexpr std::size_t Size = 32;
    using Bytes = std::array<unsigned char, Size>;

    struct LoadResult;

    // <folder>/settings.json may name another key file: {"keyFile": "<path>"} (relative to the
    // folder); that file must exist. Otherwise the key is <folder>/save.key, made (0600, folder
    // 0700) when absent. An unreadable or malformed key file is an error, never replaced.
    static LoadResult LoadOrCreate(const std::filesystem::path& folder);
    // $XDG_CONFIG_HOME/grovewarden, else $HOME/.config/grovewarden; empty when neither is an
    // absolute path.
    static std::optional<std::filesystem::path> DefaultFolder();

    DeviceKey(const DeviceKey& other) = default;
    DeviceKey& operator=(const DeviceKey& other) = default;
    ~DeviceKey();

    const Bytes& Key() const { return _key; }
    // The file it came from, for messages.
    const std::filesystem::path& File() const { return _file; }

    // For tests and tools that hold the key some other way.
    static DeviceKey FromBytes(const Bytes& key, std::filesystem::path file);

  private:
    DeviceKey() = default;

    Bytes _key{};
    std::filesystem::path _file;
};

struct DeviceKey::LoadResult {
    std::optional<DeviceKey> Key;
    std::string Error;
    bool Ok() const { return Key.has_value(); }
};

}  // namespace save
