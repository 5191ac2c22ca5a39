#pragma once
// The device store behind the program's own cipher: an entry's name is stored as a keyed
// digest of it and its value as nonce + XChaCha20-Poly1305 ciphertext bound to the name, so any
// changed, cut or moved byte fails to decipher.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/OpenResult.h"
#include "save/DeviceKey.h"

namespace save {

struct StoreRead {
    enum class Status {
        Missing,     // no such entry
        Ok,          // Value holds the deciphered text
        Unreadable,  // the entry exists but does not decipher
        StoreError,  // the store itself failed; nothing is known about the entry
    };
    Status State = Status::Missing;
    std::string Value;
    std::string Error;
};

class EncipheredStore {
  public:
    // Refuses a store that was written with another key (the store keeps a digest of its key,
    // "key-id"), naming the key file; nothing is read or written then. With DataStored (the key
    // was there before this run), a store without its key digest is refused as damaged.
    static engine::OpenResult<EncipheredStore> Open(
        const std::filesystem::path& file, const DeviceKey& key,
        engine::KeyValueStore::Expect expect = engine::KeyValueStore::Expect::AnyFile);
    ~EncipheredStore();
    EncipheredStore(const EncipheredStore&) = delete;
    EncipheredStore& operator=(const EncipheredStore&) = delete;

    StoreRead Read(std::string_view name);
    // A fresh random nonce per write. False (with LastError) when the store failed.
    bool Write(std::string_view name, std::string_view text);
    bool Has(std::string_view name);
    bool Delete(std::string_view name);
    // Every entry goes; the key digest is written again, so the store stays tied to the key.
    bool DeleteAll();

    // The bytes as stored, for keeping a damaged entry aside unchanged.
    std::optional<std::string> ReadStored(std::string_view name);
    bool WriteStored(std::string_view name, std::string_view bytes);
    // The store's own key for an entry name (hex digest).
    std::string StoredName(std::string_view name) const;
    // Entries besides the key digest; nothing when the store failed.
    std::optional<std::size_t> EntryCount();
    // Rows salvaged from a damaged store, as they were (the key digest is this store's own).
    bool CopyRows(const std::vector<engine::KeyValueStore::Row>& rows);

    const std::string& LastError() const { return _store->LastError(); }
    const std::filesystem::path& Path() const { return _store->Path(); }

  private:
    using SubKey = std::array<unsigned char, 32>;

    EncipheredStore() = default;
    std::string KeyId() const;
    std::string CheckKeyId(const DeviceKey& key);

    std::unique_ptr<engine::KeyValueStore> _store;
    SubKey _nameKey{};
    SubKey _valueKey{};
    SubKey _idKey{};
};

}  // namespace save
