/*
 * Loads the key, then opens the store with it. The first step that fails leaves its message in
 * _error and the store pointer null. OpenDefault finds both locations beforehand and, when one is
 * missing, returns an object that holds only the message, so its result is not null in either
 * case.
 */
#include "save/DeviceSaveStore.h"

#include "engine/storage/KeyValueStore.h"

namespace save {

DeviceSaveStore::DeviceSaveStore(const std::filesystem::path& storeFile,
                                 const std::filesystem::path& keyFolder) {
    DeviceKey::LoadResult key = DeviceKey::LoadOrCreate(keyFolder);
    if (!key.Ok()) {
        _error = std::move(key.Error);
        return;
    }
    // Open derives its own subkeys from the key, so the loaded one is needed only until this
    // constructor ends.
    auto opened = EncipheredStore::Open(storeFile, *key.Key);
    if (!opened) {
        _error = std::move(opened.Error);
        return;
    }
    _store = std::move(opened.Value);
}

std::unique_ptr<DeviceSaveStore> DeviceSaveStore::OpenDefault() {
    const auto storeFile = engine::KeyValueStore::DefaultPath();
    if (!storeFile)
        return std::unique_ptr<DeviceSaveStore>(new DeviceSaveStore(
            "prefs.sqlite: no data folder (neither XDG_DATA_HOME nor HOME is an absolute path)"));
    const auto keyFolder = DeviceKey::DefaultFolder();
    if (!keyFolder)
        return std::unique_ptr<DeviceSaveStore>(new DeviceSaveStore(
            "save.key: no settings folder (neither XDG_CONFIG_HOME nor HOME is an absolute "
            "path)"));
    return std::make_unique<DeviceSaveStore>(*storeFile, *keyFolder);
}

}  // namespace save
