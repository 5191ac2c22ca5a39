/*
 * Exercises the device key and the enciphered store on real files: how a key is created, chosen,
 * refused or made private, and what a start does when entries were changed, cut or written with
 * another key. The usual course is to start a system, count seconds until it has saved, close
 * system and device, change the stored bytes, and start again. The raw helpers go around the
 * cipher, so they need the name an entry has in the file, which the tests ask of a device while it
 * is open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "SaveFixture.h"
#include "engine/log/Log.h"

namespace save::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Masks out the file type and the special bits, leaving the nine permission bits. A failed stat
// marks the test as failed and gives 0, because info starts zeroed.
mode_t PermissionsOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// Creates the folders above the file first and replaces what the file held. Binary mode keeps the
// bytes exactly as given.
void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the bytes as they lie in the file, still enciphered. storedName has to come from
// StoredName; the plain "Save" is not a name in the file.
std::string RawEntry(const std::filesystem::path& storeFile, const std::string& storedName) {
    auto raw = engine::KeyValueStore::Open(storeFile);
    return raw.Value->GetString(storedName);
}

// The assertion leaves only this helper: when it fails, the calling test is marked as failed but
// runs on.
void SetRawEntry(const std::filesystem::path& storeFile, const std::string& storedName,
                 std::string_view bytes) {
    auto raw = engine::KeyValueStore::Open(storeFile);
    ASSERT_TRUE(raw.Value->SetString(storedName, bytes));
}

class DeviceStoreTest : public SaveFixture {};

TEST_F(DeviceStoreTest, KeyIsCreatedOwnerOnlyAndReusedInTheNextRun) {
    DeviceKey::LoadResult first = DeviceKey::LoadOrCreate(KeyFolder());
    ASSERT_TRUE(first.Ok()) << first.Error;
    EXPECT_EQ(first.Key->File(), KeyFolder() / "save.key");
    EXPECT_EQ(PermissionsOf(KeyFolder() / "save.key"), 0600u);
    EXPECT_EQ(PermissionsOf(KeyFolder()), 0700u);

    // The file from the first call now exists, so equal keys show that it was read and not made
    // anew.
    DeviceKey::LoadResult second = DeviceKey::LoadOrCreate(KeyFolder());
    ASSERT_TRUE(second.Ok()) << second.Error;
    EXPECT_EQ(second.Key->Key(), first.Key->Key());
}

TEST_F(DeviceStoreTest, SettingsCanNameAnotherKeyFile) {
    DeviceKey::LoadResult made = DeviceKey::LoadOrCreate(_folder.Path() / "elsewhere");
    ASSERT_TRUE(made.Ok());
    // The relative path is taken from the folder of settings.json, so it reaches the key made
    // above only while KeyFolder() lies two levels below _folder.
    WriteFile(KeyFolder() / "settings.json", R"({"keyFile": "../../elsewhere/save.key"})");

    DeviceKey::LoadResult named = DeviceKey::LoadOrCreate(KeyFolder());
    ASSERT_TRUE(named.Ok()) << named.Error;
    EXPECT_EQ(named.Key->Key(), made.Key->Key());
    // A key under the default name would mean the setting had been passed over, even if the load
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(KeyFolder() / "save.key"));
}

TEST_F(DeviceStoreTest, BadKeySettingsAreClearErrorsAndNothingIsReplaced) {
    struct Case {
        const char* name;
        const char* settings;  // nullptr: none
        const char* keyFile;   // contents of save.key; nullptr: none
        const char* expected;
    };
    // At 64 characters this is under the 80-byte limit, so the digits and not the size are what
    // gets it refused.
    const std::string notHex(64, 'z');
    const std::string hugeKey(1 << 20, 'a');
    // Leading spaces are legal in JSON, so this is a valid empty object of 1048576 + 2 = 1048578
    // bytes, and only its size can be the reason for refusing it.
    const std::string hugeSettings = std::string(1 << 20, ' ') + "{}";
    // Well-formed JSON with 70 arrays inside each other under "x", past the limit of 64 levels.
    // The keyFile value before it is a plain string, so the depth alone is at fault.
    const std::string deepSettings =
        R"({"keyFile": "a", "x": )" + std::string(70, '[') + std::string(70, ']') + "}";
    // The table holds pointers into the strings above, so they must outlive it.
    const Case cases[] = {
        {"named file missing", R"({"keyFile": "gone.key"})", nullptr, "does not exist"},
        {"named key is a device", R"({"keyFile": "/dev/zero"})", nullptr,
         "\"/dev/zero\": not a regular file"},
        {"named key is a folder", R"({"keyFile": "."})", nullptr, "not a regular file"},
        {"key file huge", nullptr, hugeKey.c_str(), "save.key\": 1048576 bytes, more than the 80"},
        {"settings huge", hugeSettings.c_str(), nullptr, "settings.json\": 1048578 bytes"},
        {"settings nested deep", deepSettings.c_str(), nullptr,
         "nested deeper than 64 levels at $.x"},
        {"settings not JSON", "{keyFile", nullptr, "expected a JSON object"},
        {"keyFile not a path", R"({"keyFile": 3})", nullptr, "$.keyFile"},
        {"key too short", nullptr, "abcd\n", "not a key"},
        {"key not hex", nullptr, notHex.c_str(), "not a key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no folder at all; otherwise the settings or key of the case before
        // would decide the result.
        std::filesystem::remove_all(KeyFolder());
        if (c.settings) WriteFile(KeyFolder() / "settings.json", c.settings);
        if (c.keyFile) WriteFile(KeyFolder() / "save.key", c.keyFile);

        DeviceKey::LoadResult loaded = DeviceKey::LoadOrCreate(KeyFolder());
        EXPECT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.Error.find(c.expected), std::string::npos) << loaded.Error;
        // A refused key file must keep its bytes. Writing a new key over it would make the entries
        // enciphered with the old one unreadable for good.
        if (c.keyFile) {
            std::ifstream in(KeyFolder() / "save.key");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.keyFile);
        }
    }
}

TEST_F(DeviceStoreTest, AKeyFileThatIsAPipeIsRefusedWithoutWaitingForAWriter) {
    std::filesystem::create_directories(KeyFolder());
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A loader that opened first and checked the file type later could hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((KeyFolder() / "save.key").c_str(), 0600), 0);
    DeviceKey::LoadResult loaded = DeviceKey::LoadOrCreate(KeyFolder());
    EXPECT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error.find("save.key\": not a regular file"), std::string::npos)
        << loaded.Error;
}

TEST_F(DeviceStoreTest, AKeyOpenToOthersIsWarnedAboutAndMadeOwnerOnly) {
    // The key is made once; the cases below change only the modes of the file and its folder.
    ASSERT_TRUE(DeviceKey::LoadOrCreate(KeyFolder()).Ok());
    const std::filesystem::path key = KeyFolder() / "save.key";
    struct Case {
        const char* name;
        mode_t keyMode;
        mode_t folderMode;
        const char* warning;  // nullptr: none
        mode_t keyModeAfter;
        mode_t folderModeAfter;
    };
    // A key mode ends at 0600 whatever it was. A folder loses only the write bits of group and
    // others, so 0777 becomes 0755, and with the sticky bit it is left alone, because there users
    // cannot rename or delete each other's files.
    const Case cases[] = {
        {"owner-only stays quiet", 0600, 0700, nullptr, 0600, 0700},
        {"readable by all", 0644, 0700, "(mode 0644); now owner-only (0600)", 0600, 0700},
        {"readable by the group", 0640, 0700, "(mode 0640)", 0600, 0700},
        {"folder anyone may write", 0600, 0777, "its folder (mode 0777); now 0755", 0600, 0755},
        {"a folder with the sticky bit keeps names safe", 0600, 01777, nullptr, 0600, 01777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // chmod is not subject to the umask, so the modes are exactly those in the table.
        ASSERT_EQ(::chmod(key.c_str(), c.keyMode), 0);
        ASSERT_EQ(::chmod(KeyFolder().c_str(), c.folderMode), 0);
        // A fresh capture for each case keeps the warnings of earlier cases out of the count.
        LogCapture log;
        DeviceKey::LoadResult loaded = DeviceKey::LoadOrCreate(KeyFolder());
        EXPECT_TRUE(loaded.Ok()) << loaded.Error;
        if (c.warning)
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        else
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_EQ(PermissionsOf(key), c.keyModeAfter);
        // PermissionsOf would drop the sticky bit and show 01777 as 0777, so the folder is checked
        // with the wider mask 07777.
        struct stat folder {};
        ASSERT_EQ(::stat(KeyFolder().c_str(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 07777, c.folderModeAfter);
    }
}

TEST_F(DeviceStoreTest, EntryNameAndValueAreNotReadableInTheFile) {
    SaveSystem& system = Start();
    system.SetValue(NameField::NamePlayer, std::string("VisibleName"));
    // The value reaches the file only when a counted second triggers the save.
    CountSeconds(1);

    auto raw = engine::KeyValueStore::Open(StoreFile());
    for (const std::string& key : raw.Value->Keys()) {
        EXPECT_NE(key, "Save");
        EXPECT_EQ(raw.Value->GetString(key).find("VisibleName"), std::string::npos);
    }
    // Proves that the loop above had the save entry to look at; over an empty store it would pass
    // without checking anything.
    EXPECT_TRUE(raw.Value->HasKey(_device->Store()->StoredName("Save")));
}

TEST_F(DeviceStoreTest, SameTextIsEncipheredDifferentlyEachWrite) {
    Start();
    EncipheredStore& store = *_device->Store();
    ASSERT_TRUE(store.Write("Save", "same"));
    // The stored bytes are compared because the deciphered text is "same" both times. Different
    // bytes for equal text mean the file does not show whether a save changed anything.
    const auto first = store.ReadStored("Save");
    ASSERT_TRUE(store.Write("Save", "same"));
    EXPECT_NE(store.ReadStored("Save"), first);
    EXPECT_EQ(store.Read("Save").Value, "same");
}

TEST_F(DeviceStoreTest, WrongKeyIsAnExplicitErrorAndLosesNothing) {
    SaveSystem& system = Start();
    system.SetValue(NameField::PlayerGold, 42.0);
    CountSeconds(1);
    _system.reset();
    _device.reset();
    // The name is taken while the old key is still in place, and the lambda closes this device
    // again before the file is read raw.
    const std::string storedName = [&] {
        DeviceSaveStore device(StoreFile(), KeyFolder());
        return device.Store()->StoredName("Save");
    }();
    const std::string before = RawEntry(StoreFile(), storedName);

    std::filesystem::remove(KeyFolder() / "save.key");  // a new key is made: the wrong one
    LogCapture log;
    Start();
    EXPECT_TRUE(_initialized.IsRejected());
    EXPECT_NE(_device->Error().find("another key"), std::string::npos) << _device->Error();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another key"));
    // Gives the rejected system two seconds in which it could save. The entry must still be byte
    // for byte what the old key wrote, so putting that key back would bring the progress back.
    CountSeconds(2);
    EXPECT_EQ(RawEntry(StoreFile(), storedName), before);
}

// Every single-byte change and every cut of the main entry: the cipher rejects it, the backup
// (the last copy that loaded) is loaded, and the damaged bytes are kept aside unchanged.
TEST_F(DeviceStoreTest, EveryChangedByteAndEveryCutIsRejectedAndTheBackupLoads) {
    Start().SetValue(NameField::PlayerGold, 100.0);
    CountSeconds(1);
    Start();  // loads the main entry, so it becomes the backup too
    // The backup now holds 100 and the main entry will hold 200, so the gold value tells which of
    // the two was loaded.
    _system->SetValue(NameField::PlayerGold, 200.0);
    CountSeconds(1);
    const std::string mainName = _device->Store()->StoredName("Save");
    const std::string good = *_device->Store()->ReadStored("Save");
    _system.reset();
    _device.reset();

    std::vector<std::string> damaged;
    // Each byte is damaged twice, once in its lowest and once in its highest bit. The second
    // change starts from good[i] again, so every damaged copy differs from the good one in a
    // single bit.
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string changed = good;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        damaged.push_back(changed);
        changed[i] = static_cast<char>(good[i] ^ 0x80);
        damaged.push_back(std::move(changed));
    }
    // Cuts run from the empty entry to one byte short; the full length is left out because it
    // would be the good entry. With n bytes, the list holds 2n changed copies and then n cuts.
    for (std::size_t length = 0; length < good.size(); ++length)
        damaged.push_back(good.substr(0, length));

    DeviceSaveStore device(StoreFile(), KeyFolder());
    EncipheredStore* store = device.Store();
    ASSERT_NE(store, nullptr);
    for (const std::string& bytes : damaged) {
        // WriteStored puts the bytes in as they are. Write would encipher them into a new, valid
        // entry.
        ASSERT_TRUE(store->WriteStored("Save", bytes));
        EXPECT_EQ(store->Read("Save").State, StoreRead::Status::Unreadable);
    }

    // The whole load path, on a sample of the damage (every kind of position).
    LogCapture log;
    // An odd step alternates between the two bit changes: index 0 is byte 0 with its low bit
    // changed, index 37 is byte 18 with its high bit changed. Later indexes reach the cuts.
    for (std::size_t i = 0; i < damaged.size(); i += 37) {
        SetRawEntry(StoreFile(), mainName, damaged[i]);
        SaveSystem& system = Start();
        ASSERT_TRUE(_initialized.IsResolved());
        // Each round damages the main entry again, so 100 every time also shows that the earlier
        // damaged loads left the backup whole.
        EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), 100.0) << "backup copy";
        _system.reset();
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept aside"));
}

TEST_F(DeviceStoreTest, DamagedEntryIsKeptAsideAndNeverOverwritten) {
    Start().SetValue(NameField::PlayerGold, 100.0);
    CountSeconds(1);
    // This start loads the main entry, which makes it the backup that the damaged run falls back
    // on.
    Start();
    CountSeconds(1);
    const std::string mainName = _device->Store()->StoredName("Save");
    _system.reset();
    _device.reset();
    SetRawEntry(StoreFile(), mainName, "garbage bytes that are long enough to hold a nonce......");

    Start();
    CountSeconds(3);  // saves go to "Save" again
    EncipheredStore& store = *_device->Store();
    // Exactly one entry kept aside, with the damaged bytes as they were.
    auto raw = engine::KeyValueStore::Open(StoreFile());
    // The test does not know the name of the kept entry, so it looks for the value. Counting also
    // catches a second copy, which a plain search would miss.
    int damagedCopies = 0;
    for (const std::string& key : raw.Value->Keys())
        if (raw.Value->GetString(key) == "garbage bytes that are long enough to hold a nonce......")
            ++damagedCopies;
    EXPECT_EQ(damagedCopies, 1);
    // The main entry is readable again, so the later saves replaced the damaged bytes there while
    // the copy stayed.
    EXPECT_EQ(store.Read("Save").State, StoreRead::Status::Ok);
}

TEST_F(DeviceStoreTest, WithNoGoodBackupANewPlayerStartsAndBothCopiesAreKept) {
    const std::string oldId = Start().PlayerId();
    CountSeconds(1);
    // Without a second start there would be no backup entry to damage, as loading the main entry
    // is what creates it.
    Start();
    const std::string mainName = _device->Store()->StoredName("Save");
    const std::string backupName = _device->Store()->StoredName("SaveBackup");
    _system.reset();
    _device.reset();
    // The two texts differ so that each can be recognised among the stored values at the end.
    SetRawEntry(StoreFile(), mainName, "main damaged");
    SetRawEntry(StoreFile(), backupName, "backup damaged");

    LogCapture log;
    SaveSystem& system = Start();
    ASSERT_TRUE(_initialized.IsResolved());
    // Another id shows that nothing of the old player was loaded from either damaged entry.
    EXPECT_NE(system.PlayerId(), oldId);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "starting a new player"));
    CountSeconds(1);
    Start();  // the new main entry loads and replaces the backup
    CountSeconds(1);

    auto raw = engine::KeyValueStore::Open(StoreFile());
    // Gathers values whatever their names. By now both the main and the backup entry have been
    // written anew, so the damaged texts can only come from copies kept aside.
    std::set<std::string> values;
    for (const std::string& key : raw.Value->Keys()) values.insert(raw.Value->GetString(key));
    EXPECT_TRUE(values.contains("main damaged"));
    EXPECT_TRUE(values.contains("backup damaged"));
}

TEST_F(DeviceStoreTest, StoredTextThatIsNotASaveTableIsHandledAsDamage) {
    Start().SetValue(NameField::PlayerGold, 100.0);
    CountSeconds(1);
    Start();
    // 8000 arrays inside each other, closed properly, so only a limit on depth refuses it early.
    const std::string deep = R"({"saveFields": {"PlayerGold": )" + std::string(8000, '[') +
                             std::string(8000, ']') + "}}";
    // Write enciphers these texts properly, so the cipher accepts them and only the parsing can
    // refuse them. A field must be a string that holds JSON text, which a bare 5 is not, and 1e999
    // is also beyond the range of a double.
    for (const std::string& text :
         {std::string("not json"), std::string("[]"),
          std::string(R"({"saveFields": {"PlayerGold": 5}})"),
          std::string(R"({"saveFields": {"PlayerGold": 1e999}})"), deep}) {
        // The deep text is over 16000 characters long, so the trace shows only its start.
        SCOPED_TRACE(text.substr(0, 60));
        ASSERT_TRUE(_device->Store()->Write("Save", text));
        SaveSystem& system = Start();
        // Getting 100 in every round means that a main entry that deciphers but does not parse is
        // not copied over the backup.
        EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), 100.0);
    }
}

}  // namespace
}  // namespace save::testing
