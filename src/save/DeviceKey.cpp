/*
 * Loads the device key from its file, or makes one on first run. LoadOrCreate asks the settings
 * file which key file to use, then either reads, parses and guards it or writes a new random key.
 * The helpers report failure as a message, with an empty string meaning success, and LoadOrCreate
 * passes that message on instead of a key. Buffers that held key text are wiped with
 * sodium_memzero, which the compiler may not optimise away.
 */
#include "save/DeviceKey.h"

#include "engine/log/Log.h"
#include "engine/storage/StoragePaths.h"
#include "save/KeySettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sodium.h>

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
    // Grows by one part per turn: for /a/b it tries /, /a and /a/b. An empty path makes no turn
    // and succeeds, as for a bare file name.
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        // EEXIST also covers a plain file of that name; the failure then shows at the next step
        // that needs a folder there.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return Quote(partial) + ": cannot create the folder (" + std::strerror(errno) + ")";
    }
    return {};
}

// A settings file is a few lines; a key file is its hex digits and a line end.
constexpr off_t MaxSettingsBytes = 64 * 1024;
// With a 32-byte key this is 32 * 2 + 16 = 80 bytes: 64 digits and up to 16 for the line end and
// stray spaces.
constexpr off_t MaxKeyFileBytes = DeviceKey::Size * 2 + 16;

// Owns one descriptor and closes it on every return path. Copying is deleted because two owners
// would close the same number twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }

  private:
    int _fd;
};

// Only a regular file of at most `maxBytes`: a device, a pipe or a huge file is refused before
// anything is read. `info` is what the open file is.
std::string ReadSmallFile(const fs::path& file, off_t maxBytes, std::string& out,
                          struct stat& info) {
    // Non-blocking so that opening a pipe cannot hang; regular files read the same either way.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) return Quote(file) + ": cannot be read (" + std::strerror(errno) + ")";
    // Asks the open descriptor, not the path, so the checks and the reading concern the same file
    // even if the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0)
        return Quote(file) + ": cannot be read (" + std::strerror(errno) + ")";
    if (!S_ISREG(info.st_mode)) return Quote(file) + ": not a regular file";
    if (info.st_size > maxBytes)
        return Quote(file) + ": " + std::to_string(info.st_size) + " bytes, more than the " +
               std::to_string(maxBytes) + " such a file can hold";
    // One byte over the limit tells a file that grew while it was read.
    out.assign(static_cast<std::size_t>(maxBytes) + 1, '\0');
    std::size_t length = 0;
    // read may return less than asked, so it is repeated until the end of the file or a full
    // buffer. For a key file the buffer is 81 bytes: 80 read bytes pass, while 81 fill it and are
    // refused.
    while (length < out.size()) {
        const ssize_t got = ::read(fd.Get(), out.data() + length, out.size() - length);
        // A signal interrupted the read before any byte came; it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The part already read may be key text, so it is wiped before the string is dropped.
            sodium_memzero(out.data(), out.size());
            out.clear();
            return Quote(file) + ": cannot be read (" + std::strerror(errno) + ")";
        }
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > static_cast<std::size_t>(maxBytes)) {
        sodium_memzero(out.data(), out.size());
        out.clear();
        return Quote(file) + ": more than the " + std::to_string(maxBytes) +
               " bytes such a file can hold";
    }
    out.resize(length);
    return {};
}

std::string ModeText(mode_t mode) {
    char text[8];
    // The mask keeps the permission, sticky and set-id bits and drops the file type, so at most
    // four octal digits are written: a regular file of mode 0600 gives "0600".
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// A key others can read is no secret: say so and make it owner-only. A folder others may write
// to lets them swap the key, which no mode on the file prevents; the sticky bit does.
void GuardKeyFile(const fs::path& file, const struct stat& info) {
    // Any bit for group or others counts: 0644 & 077 is 044, so such a file is tightened.
    if ((info.st_mode & 077) != 0) {
        const std::string mode = ModeText(info.st_mode);
        if (::chmod(file.c_str(), 0600) == 0)
            engine::Log::Warning(Quote(file) + ": the key file was open to others (mode " + mode +
                                 "); now owner-only (0600)");
        else
            engine::Log::Warning(Quote(file) + ": the key file is open to others (mode " + mode +
                                 ") and cannot be made owner-only (" + std::strerror(errno) + ")");
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) return;
    // Nothing to do when others cannot write there, or when the sticky bit keeps them from
    // renaming or deleting files they do not own.
    if ((folderInfo.st_mode & S_IWOTH) == 0 || (folderInfo.st_mode & S_ISVTX) != 0) return;
    const std::string mode = ModeText(folderInfo.st_mode);
    // Clears write for group and others and keeps the rest: 0777 becomes 0755.
    const mode_t tightened = folderInfo.st_mode & 07755;
    // Only a folder of the running user is changed; for another owner's folder the warning must
    // do.
    if (folderInfo.st_uid == ::geteuid() && ::chmod(folder.c_str(), tightened) == 0)
        engine::Log::Warning(Quote(folder) + ": others could replace the key in its folder (mode " +
                             mode + "); now " + ModeText(tightened));
    else
        engine::Log::Warning(Quote(folder) + ": others can replace the key in its folder (mode " +
                             mode + "); keep the key file in a folder only you can write to");
}

// A crash half-way leaves only the temporary file: the key file appears whole or not at all.
std::string WriteNewKeyFile(const fs::path& file, const std::string& hex) {
    // Sits beside the key file, so the rename stays within one file system and replaces the name
    // in one step.
    const fs::path temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Quote(temporary) + ": cannot be created (" + std::strerror(errno) + ")";
    const std::string text = hex + "\n";
    // The bytes are flushed to disk before the rename, so the final name does not come to stand
    // for data not yet written.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return Quote(file) + ": cannot be written (" + std::strerror(errno) + ")";
    }
    return {};
}

// Accepts exactly 64 hex digits followed by line ends or spaces. Anything else, such as a leading
// space or a tab, is an error.
std::string ParseKey(const fs::path& file, const std::string& text, DeviceKey::Bytes& key) {
    std::string hex = text;
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r' || hex.back() == ' '))
        hex.pop_back();
    std::size_t length = 0;
    // With no ignored characters and no end pointer, sodium_hex2bin fails at the first non-hex
    // character instead of stopping there quietly.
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
    keyFile = folder / KeyName;
    mustExist = false;
    const fs::path settings = folder / SettingsName;
    std::error_code error;
    // The settings file is optional; without it the defaults set above stand.
    if (!fs::exists(settings, error)) return {};
    std::string text;
    struct stat info {};
    if (auto message = ReadSmallFile(settings, MaxSettingsBytes, text, info); !message.empty())
        return message;
    const KeySettings::Result named = KeySettings::Parse(text, settings);
    if (!named.Ok()) return named.Error;
    if (!named.KeyFile) return {};
    keyFile = *named.KeyFile;
    mustExist = true;
    return {};
}

}  // namespace

DeviceKey::~DeviceKey() {
    // Each copy of a key wipes its own bytes, so passing keys by value leaves none behind in a
    // destroyed object.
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
    // Must come before the random bytes are drawn. It returns 1 when the library was already
    // initialised, so only a negative value is a failure.
    if (sodium_init() < 0) return {std::nullopt, "libsodium cannot be initialised"};
    fs::path keyFile;
    bool mustExist = false;
    if (auto error = KeyFileFromSettings(folder, keyFile, mustExist); !error.empty())
        return {std::nullopt, error};

    DeviceKey key;
    key._file = keyFile;
    std::error_code error;
    if (fs::exists(keyFile, error)) {
        std::string text;
        struct stat info {};
        if (auto message = ReadSmallFile(keyFile, MaxKeyFileBytes, text, info); !message.empty())
            return {std::nullopt, message};
        auto message = ParseKey(keyFile, text, key._key);
        sodium_memzero(text.data(), text.size());
        if (!message.empty()) return {std::nullopt, message};
        // Runs after the parse, so permissions are changed only around a file that really held a
        // key.
        GuardKeyFile(keyFile, info);
        return {key, {}};
    }
    // A named file that is missing stops here: a new key made in its place could not open a store
    // enciphered with the old one.
    if (mustExist)
        return {std::nullopt, Quote(keyFile) + ": the key file named by " +
                                  Quote(folder / SettingsName) + " does not exist"};

    if (auto message = MakeFolders(keyFile.parent_path()); !message.empty())
        return {std::nullopt, message};
    randombytes_buf(key._key.data(), key._key.size());
    // sodium_bin2hex also writes a terminating zero, hence 65 characters; pop_back then leaves the
    // 64 digits.
    std::string hex(Size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key._key.data(), key._key.size());
    hex.pop_back();
    auto message = WriteNewKeyFile(keyFile, hex);
    sodium_memzero(hex.data(), hex.size());
    if (!message.empty()) return {std::nullopt, message};
    return {key, {}};
}

}  // namespace save
