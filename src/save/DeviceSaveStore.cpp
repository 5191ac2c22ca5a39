/*
 * Opens the enciphered store of the device and, when it is damaged, tries to rebuild it from the
 * rows that can still be read. The constructor loads the key, opens the store and goes to Restore
 * only for damage. Failures leave a message in _error and no store; a successful restore gives a
 * working store and tells what happened in _damage.
 */
#include "save/DeviceSaveStore.h"

#include <system_error>

#include "engine/log/Log.h"
#include "engine/storage/KeptFiles.h"
#include "engine/storage/KeyValueStore.h"
#include "save/SaveData.h"
#include "save/SaveSlots.h"

namespace save {
namespace {

using Expect = engine::KeyValueStore::Expect;

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// A loadable save or backup among the rows moved into `store`.
bool HoldsASave(EncipheredStore& store) {
    for (std::string_view entry : {SaveSlots::MainEntry, SaveSlots::BackupEntry}) {
        StoreRead read = store.Read(entry);
        // Deciphering is not enough: the text must also parse as save data. Either entry alone
        // will do.
        if (read.State == StoreRead::Status::Ok && SaveData::FromJsonText(read.Value).Data)
            return true;
    }
    return false;
}

}  // namespace

DeviceSaveStore::DeviceSaveStore(const std::filesystem::path& storeFile,
                                 const std::filesystem::path& keyFolder) {
    // A key made before this run means a store was made with it: whatever the store now lacks
    // was lost, not never written.
    std::error_code ec;
    const std::filesystem::path defaultKey = keyFolder / "save.key";
    // Must be asked before LoadOrCreate, which makes the file when it is absent. On a first run
    // this is false and any store file is accepted; on later runs stored data is expected.
    bool keyExisted = std::filesystem::exists(defaultKey, ec);
    DeviceKey::LoadResult key = DeviceKey::LoadOrCreate(keyFolder);
    if (!key.Ok()) {
        _error = std::move(key.Error);
        return;
    }
    if (key.Key->File() != defaultKey) keyExisted = true;  // a named key file must exist
    auto opened = EncipheredStore::Open(storeFile, *key.Key,
                                        keyExisted ? Expect::DataStored : Expect::AnyFile);
    if (opened) {
        _store = std::move(opened.Value);
        return;
    }
    // Other failures do not show that the data is bad, so the file is not touched.
    if (!opened.Damaged) {
        _error = std::move(opened.Error);
        return;
    }
    Restore(storeFile, *key.Key, opened.Error);
}

// Builds the replacement beside the damaged file and swaps them only once the copy holds a
// loadable save. Until then the original stays in place, so a failed attempt loses nothing.
void DeviceSaveStore::Restore(const std::filesystem::path& storeFile, const DeviceKey& key,
                              const std::string& why) {
    const std::string leftAlone =
        "; nothing more is done to it and nothing is saved: put back a good copy of the store, or "
        "move it and the key file " +
        Quoted(key.File()) + " away to start a new player";
    std::error_code ec;
    // A missing or empty file has no rows to salvage. This returns before the removal below, so a
    // rebuilt copy left by a failed rename is kept.
    if (!std::filesystem::exists(storeFile, ec) || std::filesystem::file_size(storeFile, ec) == 0) {
        _error = why + " although its key file " + Quoted(key.File()) +
                 " shows that a player was saved there" + leftAlone;
        return;
    }
    const engine::KeyValueStore::Salvaged salvaged = engine::KeyValueStore::Salvage(storeFile);

    std::filesystem::path fresh = storeFile;
    fresh += ".restoring";
    std::filesystem::remove(fresh, ec);  // a restore cut short
    bool restored = false;
    {
        // The inner block closes the rebuilt store before its file is removed or renamed.
        auto rebuilt = EncipheredStore::Open(fresh, key);
        restored = rebuilt && rebuilt.Value->CopyRows(salvaged.Rows) && HoldsASave(*rebuilt.Value);
    }
    if (!restored) {
        std::filesystem::remove(fresh, ec);
        _error = why + "; no loadable save or backup could be read from it" +
                 (salvaged.Error.empty() ? "" : " (" + salvaged.Error + ")") + leftAlone;
        return;
    }

    std::string error;
    // The damaged file is moved aside, not deleted, which also frees its name for the rebuilt one.
    const std::filesystem::path kept = engine::KeptFiles::Move(storeFile, "damaged", error);
    if (kept.empty()) {
        std::filesystem::remove(fresh, ec);
        _error = why + "; " + error + leftAlone;
        return;
    }
    // If this fails, both files remain under the names given in the message, and no store is
    // opened.
    std::filesystem::rename(fresh, storeFile, ec);
    if (ec) {
        _error = why + "; the damaged store is kept as " + Quoted(kept) +
                 " but the restored one cannot take its place (" + ec.message() +
                 "); it stays as " + Quoted(fresh) + " and nothing is saved";
        return;
    }
    // Opened anew under the final name, now expecting data, since the copy was seen to hold a
    // save.
    auto reopened = EncipheredStore::Open(storeFile, key, Expect::DataStored);
    if (!reopened) {
        _error = why + "; the damaged store is kept as " + Quoted(kept) +
                 " but the restored one cannot be opened: " + reopened.Error;
        return;
    }
    _store = std::move(reopened.Value);
    _damage = why + "; the damaged store is kept as " + Quoted(kept) + " and the " +
              std::to_string(salvaged.Rows.size()) + " entries still readable in it were restored";
    engine::Log::Error(_damage);
}

// The result is never null: without a data or settings folder it is an object built from the
// message alone, so callers must check for an error before use.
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
