#pragma once
// Opens the enciphered device store once, with its key, and keeps either the store or why it
// cannot be used, so the save system can report the fault instead of crashing at start-up.
// A damaged store is never taken for a first start: its readable rows move to a new store and
// the damaged file is kept aside byte for byte, or, with nothing readable, it is left alone.
#include <filesystem>
#include <memory>
#include <string>

#include "save/EncipheredStore.h"

namespace save {

class DeviceSaveStore {
  public:
    // `keyFolder` as DeviceKey::LoadOrCreate takes it.
    DeviceSaveStore(const std::filesystem::path& storeFile, const std::filesystem::path& keyFolder);
    // The engine's prefs.sqlite, keyed from DeviceKey::DefaultFolder().
    static std::unique_ptr<DeviceSaveStore> OpenDefault();

    // nullptr when it could not be opened; Error() says why.
    EncipheredStore* Store() const { return _store.get(); }
    const std::string& Error() const { return _error; }
    // What was found damaged and done about it at opening; empty when nothing was.
    const std::string& Damage() const { return _damage; }

  private:
    explicit DeviceSaveStore(std::string error) : _error(std::move(error)) {}
    void Restore(const std::filesystem::path& storeFile, const DeviceKey& key,
                 const std::string& why);

    std::unique_ptr<EncipheredStore> _store;
    std::string _error;
    std::string _damage;
};

}  // namespace save
