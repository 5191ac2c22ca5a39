/*
 * Supplies the 32-byte device key, either read from a key file or made on the first run.
 * LoadOrCreate first lets the settings file choose the path, then reads and parses that file if it
 * exists, and only otherwise creates folders and a new random key. The helpers report failure as a
 * message and success as an empty string, so each step is checked the same way and the first fault
 * ends the load. Hex copies of the key are wiped once they have been used.
 */
#include "save/DeviceKey.h"

#include "engine/storage/StoragePaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sodium.h>
#include <nlohmann/json.hpp>

namespace save {
namespace {

namespace fs = std::filesystem;

constexpr const char* SettingsName = "settings.json";
constexpr const char* KeyName = "save.key";

std::string Quote(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// Makes each missing folder owner-only; existing ones are left as they are.
std::string MakeFolders(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        // A folder that is already there reports EEXIST, which is expected for the upper parts of
        // the path: each prefix is tried in turn, from the root down.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return Quote(partial) + ": cannot create the folder (" + std::strerror(errno) + ")";
    }
    return {};
}

std::string ReadAll(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Quote(file) + ": cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return {};
}

// A crash half-way leaves only the temporary file: the key file appears whole or not at all.
std::string WriteNewKeyFile(const fs::path& file, const std::string& hex) {
    const fs::path temporary = file.string() + ".new";
    // O_TRUNC drops whatever an interrupted run left in the temporary file, so old bytes cannot
    // follow the new key.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Quote(temporary) + ": cannot be created (" + std::strerror(errno) + ")";
    const std::string text = hex + "\n";
    // A short write counts as a failure. The fsync comes before the rename so that the final name
    // is not given to a file whose contents may still be unwritten.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    // The temporary file lies in the same folder, so the rename stays on one file system and
    // replaces the name in one step.
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return Quote(file) + ": cannot be written (" + std::strerror(errno) + ")";
    }
    return {};
}

std::string ParseKey(const fs::path& file, const std::string& text, DeviceKey::Bytes& key) {
    std::string hex = text;
    // WriteNewKeyFile ends the text with a newline, and an editor may add a carriage return or
    // spaces. Only the end is trimmed; a leading space makes the key malformed.
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r' || hex.back() == ' '))
        hex.pop_back();
    std::size_t length = 0;
    // Exactly 64 hex digits are accepted. No characters are set to be ignored, so 64 characters
    // with a colon among them are refused, not read as a shorter key.
    if (hex.size() != DeviceKey::Size * 2 ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) !=
            0 ||
        length != DeviceKey::Size) {
        sodium_memzero(hex.data(), hex.size());
        return Quote(file) + ": not a key (expected " + std::to_string(DeviceKey::Size * 2) +
               " hex digits)";
    }
    sodium_memzero(hex.data(), hex.size());
    return {};
}

// The key file the settings name, or the default one; `mustExist` when the settings named it.
std::string KeyFileFromSettings(const fs::path& folder, fs::path& keyFile, bool& mustExist) {
    // The defaults are set first, so the early returns for a missing settings file or a missing
    // "keyFile" leave a usable path.
    keyFile = folder / KeyName;
    mustExist = false;
    const fs::path settings = folder / SettingsName;
    std::error_code error;
    if (!fs::exists(settings, error)) return {};
    std::string text;
    if (auto message = ReadAll(settings, text); !message.empty()) return message;
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // turns into a message.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Quote(settings) + ": $: expected a JSON object";
    const auto named = json.find("keyFile");
    if (named == json.end()) return {};
    if (!named->is_string() || named->get_ref<const std::string&>().empty())
        return Quote(settings) + ": $.keyFile: expected the path of a key file";
    // Joining with an absolute path yields that path alone, so "/media/k.key" is used as it is,
    // while "k.key" is looked up in the settings folder.
    keyFile = folder / fs::path(named->get<std::string>());
    mustExist = true;
    return {};
}

}  // namespace

DeviceKey::~DeviceKey() {
    // Copies of a key are ordinary objects, so each one wipes its own bytes here. sodium_memzero
    // is used because a plain memset just before the end of an object's life may be optimised
    // away.
    sodium_memzero(_key.data(), _key.size());
}

DeviceKey DeviceKey::FromBytes(const Bytes& key, std::filesystem::path file) {
    DeviceKey result;
    result._key = key;
    result._file = std::move(file);
    return result;
}

std::optional<std::filesystem::path> DeviceKey::DefaultFolder() {
    return engine::StoragePaths::ConfigFolder();
}

DeviceKey::LoadResult DeviceKey::LoadOrCreate(const std::filesystem::path& folder) {
    // Must come before the random bytes are drawn. It returns 1 when the library is already
    // initialised, so only a negative result is a failure and repeated calls are fine.
    if (sodium_init() < 0) return {std::nullopt, "libsodium cannot be initialised"};
    fs::path keyFile;
    bool mustExist = false;
    if (auto error = KeyFileFromSettings(folder, keyFile, mustExist); !error.empty())
        return {std::nullopt, error};

    DeviceKey key;
    key._file = keyFile;
    std::error_code error;
    // Once the file exists, this branch returns either its key or an error and never falls through
    // to creation: a fresh key could not decipher entries written with the old one.
    if (fs::exists(keyFile, error)) {
        std::string text;
        if (auto message = ReadAll(keyFile, text); !message.empty()) return {std::nullopt, message};
        auto message = ParseKey(keyFile, text, key._key);
        sodium_memzero(text.data(), text.size());
        if (!message.empty()) return {std::nullopt, message};
        return {key, {}};
    }
    if (mustExist)
        return {std::nullopt, Quote(keyFile) + ": the key file named by " +
                                  Quote(folder / SettingsName) + " does not exist"};

    if (auto message = MakeFolders(keyFile.parent_path()); !message.empty())
        return {std::nullopt, message};
    randombytes_buf(key._key.data(), key._key.size());
    // sodium_bin2hex also writes a closing zero, so 32 bytes need 65 characters; pop_back then
    // leaves the 64 digits.
    std::string hex(Size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key._key.data(), key._key.size());
    hex.pop_back();
    auto message = WriteNewKeyFile(keyFile, hex);
    sodium_memzero(hex.data(), hex.size());
    if (!message.empty()) return {std::nullopt, message};
    return {key, {}};
}

}  // namespace save
