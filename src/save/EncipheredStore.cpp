/*
 * Derives three subkeys from one device key and uses them to keep entries in a key-value store
 * under hashed names and as ciphertext. Reading and writing an entry hash its plain name to find
 * the row and also give the name to the cipher as associated data, so name and value are verified
 * together. Open must derive the subkeys before it can check the store's key digest, and it hands
 * out the store only after that check. Open, Read and EntryCount look at the inner store's
 * LastError before they believe that something is absent.
 */
#include "save/EncipheredStore.h"

#include <sodium.h>

#include <vector>

namespace save {
namespace {

// A plain name: digests are 64 hex digits, so it can never collide with one.
constexpr std::string_view KeyIdEntry = "key-id";
// Eight bytes each, as the key-derivation function asks.
constexpr char KdfContext[crypto_kdf_CONTEXTBYTES + 1] = "GwSave01";
// Each number selects a separate subkey of the same master key. Existing stores depend on them:
// another name number finds no entries, another value number deciphers none, and another id number
// makes the store look written with a different key.
constexpr std::uint64_t NameSubKey = 1;
constexpr std::uint64_t ValueSubKey = 2;
constexpr std::uint64_t IdSubKey = 3;

// 24 bytes of nonce and 16 of tag, so even an empty text is stored as 40 bytes.
constexpr std::size_t NonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// sodium_bin2hex writes two digits per byte and a closing zero byte; the string has room for that
// zero, which is then dropped. 32 bytes give 64 characters.
std::string Hex(const unsigned char* data, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

}  // namespace

engine::OpenResult<EncipheredStore> EncipheredStore::Open(const std::filesystem::path& file,
                                                          const DeviceKey& key,
                                                          engine::KeyValueStore::Expect expect) {
    using Result = engine::OpenResult<EncipheredStore>;
    // Must come before any other libsodium call. It returns 1 when already initialised, so only a
    // negative result is a failure.
    if (sodium_init() < 0) return Result::Failure("libsodium cannot be initialised");
    auto opened = engine::KeyValueStore::Open(file, expect);
    // Damaged is passed on, so the caller can still tell a damaged file from another failure.
    if (!opened) return {nullptr, std::move(opened.Error), opened.Damaged};
    std::unique_ptr<EncipheredStore> store(new EncipheredStore());
    store->_store = std::move(opened.Value);
    const auto* master = key.Key().data();
    crypto_kdf_derive_from_key(store->_nameKey.data(), store->_nameKey.size(), NameSubKey,
                               KdfContext, master);
    crypto_kdf_derive_from_key(store->_valueKey.data(), store->_valueKey.size(), ValueSubKey,
                               KdfContext, master);
    crypto_kdf_derive_from_key(store->_idKey.data(), store->_idKey.size(), IdSubKey, KdfContext,
                               master);
    // The error is looked at before keyIdStored is used, so that a failed lookup does not pass for
    // a missing digest.
    const bool keyIdStored = store->_store->HasKey(KeyIdEntry);
    if (!store->_store->LastError().empty()) return Result::Failure(store->_store->LastError());
    // Has to come before CheckKeyId, which writes a digest into a store that lacks one and would
    // so hide the loss.
    if (!keyIdStored && expect == engine::KeyValueStore::Expect::DataStored)
        return Result::Damage(file.string() + ": the store holds no key digest (\"" +
                              std::string(KeyIdEntry) + "\") although its key file \"" +
                              key.File().string() + "\" was made before" +
                              store->_store->RollbackNote());
    if (auto error = store->CheckKeyId(key); !error.empty())
        return Result::Failure(std::move(error));
    // Reached only when the digest matches or has just been written; the earlier returns do not
    // discard the journal copies.
    store->_store->DiscardJournalCopies();
    return {std::move(store), {}, false};
}

// sodium_memzero is used because a plain memset just before the memory is released may be
// optimised away.
EncipheredStore::~EncipheredStore() {
    sodium_memzero(_nameKey.data(), _nameKey.size());
    sodium_memzero(_valueKey.data(), _valueKey.size());
    sodium_memzero(_idKey.data(), _idKey.size());
}

// Hashes a fixed label under the id subkey: the same device key gives the same 32 hex digits, and
// the digest can be stored without revealing the key.
std::string EncipheredStore::KeyId() const {
    unsigned char digest[16];
    constexpr std::string_view label = "key id";
    crypto_generichash(digest, sizeof digest, Bytes(label), label.size(), _idKey.data(),
                       _idKey.size());
    return Hex(digest, sizeof digest);
}

// Returns the empty text when the store belongs to this key, otherwise the reason it does not or
// could not be checked.
std::string EncipheredStore::CheckKeyId(const DeviceKey& key) {
    const std::string expected = KeyId();
    const bool present = _store->HasKey(KeyIdEntry);
    if (!_store->LastError().empty()) return _store->LastError();
    // A store without a digest is tied to this key here. With DataStored this is not reached, as
    // Open has already refused such a store.
    if (!present) {
        if (!_store->SetString(KeyIdEntry, expected)) return _store->LastError();
        return {};
    }
    const std::string stored = _store->GetString(KeyIdEntry);
    if (!_store->LastError().empty()) return _store->LastError();
    if (stored == expected) return {};
    // A rollback note takes the place of the words that the store was not changed, as both cannot
    // be claimed at once.
    const std::string rolled = _store->RollbackNote();
    return Path().string() + ": written with another key than \"" + key.File().string() + "\"" +
           (rolled.empty() ? "; the store was not read or changed" : rolled);
}

// No random part goes in, so a name leads to the same row each time. The hash cannot be turned
// back, so names cannot be listed from the rows.
std::string EncipheredStore::StoredName(std::string_view name) const {
    unsigned char digest[32];
    crypto_generichash(digest, sizeof digest, Bytes(name), name.size(), _nameKey.data(),
                       _nameKey.size());
    return Hex(digest, sizeof digest);
}

StoreRead EncipheredStore::Read(std::string_view name) {
    const std::string storedName = StoredName(name);
    const bool present = _store->HasKey(storedName);
    if (!_store->LastError().empty())
        return {StoreRead::Status::StoreError, {}, _store->LastError()};
    if (!present) return {StoreRead::Status::Missing, {}, {}};
    const std::string stored = _store->GetString(storedName);
    if (!_store->LastError().empty())
        return {StoreRead::Status::StoreError, {}, _store->LastError()};

    // Also keeps the subtraction below from wrapping round: 39 stored bytes would give a huge
    // size, while 45 give a text of 5.
    if (stored.size() < NonceBytes + TagBytes)
        return {StoreRead::Status::Unreadable, {}, "entry \"" + std::string(name) + "\" is cut"};
    std::string text(stored.size() - NonceBytes - TagBytes, '\0');
    unsigned long long length = 0;
    // The nonce is read from the front and the ciphertext with its tag from behind it. The name
    // must be the one given to Write, so a row copied under another name fails here.
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char*>(text.data()), &length, nullptr, Bytes(stored) + NonceBytes,
        stored.size() - NonceBytes, Bytes(name), name.size(), Bytes(stored), _valueKey.data());
    if (result != 0)
        return {StoreRead::Status::Unreadable,
                {},
                "entry \"" + std::string(name) + "\" does not decipher (damaged or changed)"};
    text.resize(static_cast<std::size_t>(length));
    return {StoreRead::Status::Ok, std::move(text), {}};
}

bool EncipheredStore::Write(std::string_view name, std::string_view text) {
    std::string stored(NonceBytes + text.size() + TagBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(stored.data());
    // The nonce must be in place before the call below, which reads it from the start of this same
    // buffer and writes the ciphertext after it.
    randombytes_buf(out, NonceBytes);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out + NonceBytes, &length, Bytes(text), text.size(),
                                               Bytes(name), name.size(), nullptr, out,
                                               _valueKey.data());
    return _store->SetString(StoredName(name), stored);
}

// False alone does not tell a missing entry from a failed lookup; LastError does.
bool EncipheredStore::Has(std::string_view name) {
    return _store->HasKey(StoredName(name));
}

bool EncipheredStore::Delete(std::string_view name) {
    return _store->DeleteKey(StoredName(name));
}

// The digest row goes with the rest, and without a new one the next Open with DataStored would
// refuse the store as damaged. After a false the entries may already be gone, as either step can
// fail.
bool EncipheredStore::DeleteAll() {
    return _store->DeleteAll() && _store->SetString(KeyIdEntry, KeyId());
}

// An empty key list may also come from a failure, so zero is returned only once LastError is known
// to be empty.
std::optional<std::size_t> EncipheredStore::EntryCount() {
    const std::vector<std::string> keys = _store->Keys();
    if (!_store->LastError().empty()) return std::nullopt;
    std::size_t count = 0;
    for (const std::string& key : keys)
        if (key != KeyIdEntry) ++count;
    return count;
}

// The rows already hold hashed names and ciphertext, so they bypass Write, and they can be read
// only if this store has the key they were written with. Copying stops at the first failure and
// leaves the earlier rows in place.
bool EncipheredStore::CopyRows(const std::vector<engine::KeyValueStore::Row>& rows) {
    for (const auto& row : rows)
        if (row.Key != KeyIdEntry && !_store->SetString(row.Key, row.Value)) return false;
    return true;
}

// Returns nonce, ciphertext and tag without deciphering them. Nothing is returned both for a
// missing entry and for a failed store.
std::optional<std::string> EncipheredStore::ReadStored(std::string_view name) {
    const std::string storedName = StoredName(name);
    if (!_store->HasKey(storedName)) return std::nullopt;
    std::string stored = _store->GetString(storedName);
    if (!_store->LastError().empty()) return std::nullopt;
    return stored;
}

// Nothing is enciphered here: the bytes decipher later only under the name they were first written
// for.
bool EncipheredStore::WriteStored(std::string_view name, std::string_view bytes) {
    return _store->SetString(StoredName(name), bytes);
}

}  // namespace save
