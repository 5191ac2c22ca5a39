// Saves that fail keep the progress in memory, say so once, retry with growing waits and
// never touch the last good copy; the first write that can go through saves it all.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "FaultyDisk.h"
#include "SaveFixture.h"
#include "engine/log/Log.h"

namespace save::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAt(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
    // Opening for both reading and writing keeps the rest of the file; writing alone would empty
    // it first.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(SaveHealthTest, RetriesWaitTwiceAsLongEachTimeUpToAMinute) {
    SaveHealth health;
    EXPECT_TRUE(health.Due());
    int changes = 0;
    health.OnChanged.AddCallback([&changes] { ++changes; });

    // Seconds between tries after 1..9 failures in a row.
    const int waits[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
    for (int wait : waits) {
        health.Failed("disk full");
        EXPECT_EQ(health.WaitSeconds(), wait);
        // Each call to Due stands for one second and counts the wait down. With a wait of 4 it
        // answers no three times and yes on the fourth, so seconds ends at 4.
        int seconds = 1;
        while (!health.Due()) ++seconds;
        EXPECT_EQ(seconds, wait);
    }
    EXPECT_EQ(changes, 1) << "the same failure again changes nothing shown";
    // A new reason is reported even in the middle of a run of failures, because the text shown to
    // the player changes.
    health.Failed("read-only");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(health.Reason(), "read-only");

    health.Succeeded();
    EXPECT_FALSE(health.Failing());
    EXPECT_EQ(health.Reason(), "");
    EXPECT_TRUE(health.Due());
    // Three changes in all: the first failure, the new reason and the recovery.
    EXPECT_EQ(changes, 3);
    health.Failed("disk full");
    EXPECT_EQ(health.WaitSeconds(), 1) << "a new run of failures starts short again";
}

TEST(SaveHealthTest, TheBannerTextIsShippedInEveryLanguage) {
    engine::Localization terms;
    const auto loaded =
        terms.LoadFromFile(std::filesystem::path(GROVE_CONTENT_DIR) / "localization" / "Save.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error;
    EXPECT_TRUE(terms.HasTerm(SaveHealth::BannerKey));
    EXPECT_TRUE(terms.CheckComplete().empty());
}

class SaveFailureTest : public SaveFixture {
  protected:
    // Reads the gold from the store and not from the running system, so it shows what a new run
    // would find. A table that does not parse gives -1, a value no test expects.
    double StoredGold() {
        StoreRead stored = ReadStored();
        EXPECT_EQ(stored.State, StoreRead::Status::Ok) << stored.Error;
        auto parsed = SaveData::FromJsonText(stored.Value);
        return parsed.Data ? std::stod(parsed.Data->saveFields.at("PlayerGold")) : -1;
    }

    // As a member it is in place before a test body calls Start, so the stores opened there go
    // through it.
    FaultyDisk _disk;
};

TEST_F(SaveFailureTest, AFailingStoreKeepsTheProgressSaysWhyOnceAndSavesWhenItCan) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::function<void()> mend;
        const char* reason;  // in the store's error
    };
    // An SQLite file begins with a header of 100 bytes. Overwriting just that makes SQLite refuse
    // the file while the pages after it stay whole, so putting the header back mends it.
    const std::string header(100, 'x');
    std::string goodHeader;
    const Case cases[] = {
        {"disk full", [] { FaultyDisk::Set(SQLITE_FULL); }, [] { FaultyDisk::Set(SQLITE_OK); },
         "full"},
        {"read-only folder", [] { FaultyDisk::Set(SQLITE_CANTOPEN); },
         [] { FaultyDisk::Set(SQLITE_OK); }, "open"},
        {"failing drive", [] { FaultyDisk::Set(SQLITE_IOERR_WRITE); },
         [] { FaultyDisk::Set(SQLITE_OK); }, "I/O"},
        {"damaged header",
         [&] {
             // Kept for the mend step, which therefore works only after fail has run.
             goodHeader = ReadBytes(StoreFile()).substr(0, header.size());
             WriteAt(StoreFile(), 0, header);
         },
         [&] { WriteAt(StoreFile(), 0, goodHeader); }, "database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(StoreFile());
        std::filesystem::remove_all(KeyFolder());
        SaveSystem& system = Start();
        ASSERT_TRUE(_initialized.IsResolved());
        int changes = 0;
        // Added after the start, so only the changes caused by this case are counted.
        system.Health().OnChanged.AddCallback([&changes] { ++changes; });
        system.SetValue(NameField::PlayerGold, 100.0);
        CountSeconds(1);
        ASSERT_EQ(StoredGold(), 100.0);

        LogCapture log;
        c.fail();
        // Read after fail, because the damaged header case changes the file itself. The comparison
        // below then shows only what the save system did to it.
        const std::string lastGood = ReadBytes(StoreFile());
        system.SetValue(NameField::PlayerGold, 300.0);
        // With waits of 1, 2, 4, 8 and 16 seconds between them, about six tries fit in here, so
        // one log line per try would show in the count below.
        CountSeconds(40);
        EXPECT_TRUE(system.Health().Failing());
        EXPECT_NE(system.Health().Reason().find(c.reason), std::string::npos)
            << system.Health().Reason();
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the store's line and the save system's, not "
                                                    "one per try";
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(ReadBytes(StoreFile()), lastGood) << "the last good copy is untouched";
        EXPECT_EQ(system.GetValue<double>(NameField::PlayerGold), 300.0);

        c.mend();
        // No wait is longer than this, so at least one new try falls within it, however far the
        // waits had grown.
        CountSeconds(SaveHealth::MaxWaitSeconds);
        EXPECT_FALSE(system.Health().Failing());
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(StoredGold(), 300.0);
        // Closes the store before the next case deletes its files.
        _system.reset();
        _device.reset();
    }
}

TEST_F(SaveFailureTest, AStoreThatCannotBeUsedShowsTheBannerFromTheStart) {
    std::filesystem::create_directories(StoreFile());  // a folder where the store should be
    SaveSystem& system = Start();
    EXPECT_TRUE(_initialized.IsRejected());
    // The start was rejected, yet the system is there to ask and its health carries the reason,
    // without waiting for a first save to fail.
    EXPECT_TRUE(system.Health().Failing());
    EXPECT_NE(system.Health().Reason().find("not a regular file"), std::string::npos)
        << system.Health().Reason();
}

}  // namespace
}  // namespace save::testing
