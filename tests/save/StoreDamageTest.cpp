// A damaged device store is never taken for a first start: it is restored from what is still
// readable in it, or refused, and the damaged bytes survive either way.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "SaveFixture.h"
#include "engine/log/Log.h"

namespace save::testing {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ExecSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    sqlite3_free(message);
    sqlite3_close(db);
}

// Every file in the folder whose bytes are exactly `bytes` (the store or a copy kept aside).
int FilesHolding(const std::filesystem::path& folder, const std::string& bytes) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && ReadBytes(entry.path()) == bytes) ++count;
    return count;
}

class StoreDamageTest : public SaveFixture {
  protected:
    // A store holding a save (gold 200) and its backup (gold 100), closed.
    void SaveTwice() {
        Start().SetValue(NameField::PlayerGold, 100.0);
        _playerId = _system->PlayerId();
        CountSeconds(1);
        Start();  // loads the main entry, so it becomes the backup too
        _system->SetValue(NameField::PlayerGold, 200.0);
        CountSeconds(1);
        _system.reset();
        _device.reset();
    }

    std::string StoredName(std::string_view entry) {
        DeviceKey::LoadResult key = DeviceKey::LoadOrCreate(KeyFolder());
        auto store = EncipheredStore::Open(_folder.Path() / "names.sqlite", *key.Key);
        return store.Value->StoredName(entry);
    }

    std::string _playerId;
};

// Whatever is left of the store, a player who was saved is never replaced by a new one.
TEST_F(StoreDamageTest, AStoreThatLostItsSaveBesideItsKeyIsNeverANewPlayer) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        double gold;  // loaded; 0: refused with the file left as it was
    };
    const Case cases[] = {
        {"cut to 0 bytes", [this] { std::filesystem::resize_file(StoreFile(), 0); }, 0},
        {"cut to 1 byte", [this] { std::filesystem::resize_file(StoreFile(), 1); }, 0},
        {"removed", [this] { std::filesystem::remove(StoreFile()); }, 0},
        {"table emptied", [this] { ExecSql(StoreFile(), "DELETE FROM prefs"); }, 0},
        {"table dropped", [this] { ExecSql(StoreFile(), "DROP TABLE prefs"); }, 0},
        {"main entry deleted",
         [this] {
             ExecSql(StoreFile(),
                     "DELETE FROM prefs WHERE key = '" + StoredName(SaveSlots::MainEntry) + "'");
         },
         100.0},
        {"main and backup deleted",
         [this] {
             ExecSql(StoreFile(), "DELETE FROM prefs WHERE key IN ('" +
                                      StoredName(SaveSlots::MainEntry) + "', '" +
                                      StoredName(SaveSlots::BackupEntry) + "')");
             // Another entry that only a saved player has.
             EncipheredStore::Open(StoreFile(), *DeviceKey::LoadOrCreate(KeyFolder()).Key)
                 .Value->Write("Save.unreadable.earlier", "x");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(_folder.Path() / "config");
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            if (entry.path().filename() != "cloud.sqlite") std::filesystem::remove(entry.path());
        SaveTwice();
        c.damage();
        const bool existed = std::filesystem::exists(StoreFile());
        const std::string damaged = existed ? ReadBytes(StoreFile()) : std::string();

        engine::LogCapture log;
        SaveSystem& system = Start();
        if (c.gold == 0) {
            EXPECT_TRUE(_initialized.IsRejected());
            EXPECT_TRUE(system.Health().Failing());
            EXPECT_NE(system.Health().Reason(), "");
            EXPECT_EQ(std::filesystem::exists(StoreFile()), existed);
            if (existed) {
                EXPECT_EQ(ReadBytes(StoreFile()), damaged);
            }
        } else {
            ASSERT_TRUE(_initialized.IsResolved());
            EXPECT_EQ(system.PlayerId(), _playerId);
            EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), c.gold);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "backup"));
            if (!_device->Damage().empty()) {
                EXPECT_EQ(FilesHolding(_folder.Path(), damaged), 1);
            }
        }
        _system.reset();
        _device.reset();
    }
}

TEST_F(StoreDamageTest, OnlyAFirstStartWithNeitherKeyNorStoreMakesANewPlayer) {
    SaveSystem& system = Start();
    ASSERT_TRUE(_initialized.IsResolved());
    EXPECT_EQ(system.PlayerId().size(), SaveSystem::PlayerIdLength);
    EXPECT_EQ(_device->Damage(), "");
}

// A journal beside the store that another store left mid-write is rolled into it by SQLite on
// opening: the message says so, and the store and journal as they were are both kept.
TEST_F(StoreDamageTest, AForeignHotJournalIsReportedAndTheStoreAsItWasIsKept) {
    SaveTwice();
    const std::string before = ReadBytes(StoreFile());
    const std::filesystem::path other = _folder.Path() / "other" / "prefs.sqlite";
    {
        DeviceSaveStore device(other, _folder.Path() / "other" / "config");
        ASSERT_TRUE(device.Store());
        ASSERT_TRUE(device.Store()->Write(SaveSlots::MainEntry, std::string(6000, 'o')));
    }
    std::filesystem::path journal = StoreFile();
    journal += "-journal";
    {
        // Without sync the journal counts its pages by its size, so it is hot as soon as written.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA synchronous=OFF; BEGIN; "
                               "UPDATE prefs SET value = randomblob(length(value))",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        std::filesystem::path otherJournal = other;
        otherJournal += "-journal";
        std::filesystem::copy_file(otherJournal, journal);
        sqlite3_close(db);
    }
    const std::string foreign = ReadBytes(journal);

    engine::LogCapture log;
    Start();
    ASSERT_TRUE(_initialized.IsRejected());
    const std::string& error = _device->Error();
    EXPECT_NE(error.find("rolled the journal"), std::string::npos) << error;
    EXPECT_EQ(error.find("was not read or changed"), std::string::npos) << error;
    EXPECT_EQ(FilesHolding(_folder.Path(), before), 1) << "the store before the rollback";
    EXPECT_EQ(FilesHolding(_folder.Path(), foreign), 1) << "the journal";
}

// One byte at a time, the bytes of a real store changed on a copy: each start loads the
// player (from the main entry, the backup or a restored store) or refuses with the store left
// as it was; the damaged bytes are always kept somewhere.
TEST_F(StoreDamageTest, EveryChangedByteOfTheStoreIsRestoredOrRefusedNeverANewPlayer) {
    SaveTwice();
    const std::string good = ReadBytes(StoreFile());
    ASSERT_GT(good.size(), 0u);
    engine::LogCapture quiet;
    int main = 0, backup = 0, restored = 0, refused = 0, newPlayers = 0, notKept = 0;
    // Every 31st byte touches each page at many offsets; GROVE_STORE_SWEEP=full takes them all.
    const char* sweep = std::getenv("GROVE_STORE_SWEEP");
    const std::size_t stride = sweep && std::string_view(sweep) == "full" ? 1 : 31;
    int tried = 0;
    for (std::size_t i = 0; i < good.size(); i += stride, ++tried) {
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
            if (entry.path().filename() != "config" && entry.path().filename() != "cloud.sqlite")
                std::filesystem::remove(entry.path());
        std::string damaged = good;
        damaged[i] = static_cast<char>(~damaged[i]);
        WriteBytes(StoreFile(), damaged);

        DeviceSaveStore device(StoreFile(), KeyFolder());
        if (!device.Store()) {
            ++refused;
            if (ReadBytes(StoreFile()) != damaged) ++notKept;
            continue;
        }
        SaveSlots::LoadResult loaded = SaveSlots(*device.Store()).Load();
        const auto gold = [&loaded]() -> double {
            auto found = loaded.Data.saveFields.find("PlayerGold");
            return found == loaded.Data.saveFields.end() ? -1 : std::stod(found->second);
        };
        switch (loaded.State) {
            case SaveSlots::Outcome::NewPlayer:
                ++newPlayers;
                break;
            case SaveSlots::Outcome::Failed:
                ++refused;
                if (FilesHolding(_folder.Path(), damaged) == 0) ++notKept;
                break;
            case SaveSlots::Outcome::Loaded:
            case SaveSlots::Outcome::FromBackup:
                if (!device.Damage().empty()) {
                    ++restored;
                    if (FilesHolding(_folder.Path(), damaged) != 1) ++notKept;
                } else if (loaded.State == SaveSlots::Outcome::FromBackup) {
                    ++backup;
                    if (loaded.KeptAside.empty()) ++notKept;
                } else {
                    ++main;
                }
                EXPECT_EQ(gold(), loaded.State == SaveSlots::Outcome::Loaded ? 200.0 : 100.0)
                    << "byte " << i;
                break;
        }
    }
    EXPECT_EQ(newPlayers, 0);
    EXPECT_EQ(notKept, 0);
    std::printf(
        "[ flips ] %d of %zu bytes: main %d, backup %d, restored %d, refused %d, new players "
        "%d, damage not kept %d\n",
        tried, good.size(), main, backup, restored, refused, newPlayers, notKept);
}

}  // namespace
}  // namespace save::testing
