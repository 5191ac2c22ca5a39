/*
 * Forks a child that writes numbered save tables without pause, kills it after a random delay,
 * then opens the same store in the parent and checks that the main entry is exactly one of the
 * written tables. TableNumber and NumberOf are the two halves of that check: one stamps a number
 * into the values, the other reads it from one field and rebuilds the table to compare. The parent
 * closes its own store before each fork, so a child starts with no inherited connection.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>

#include "SaveFixture.h"

namespace save::testing {
namespace {

// The sanitizer build looks for memory faults, which a fifth of the kills reach.
#ifdef GROVE_SANITIZED
constexpr int Kills = 200;
#else
constexpr int Kills = 1000;
#endif

// Every key's value carries the table's number, so a mix of two tables shows.
SaveData TableNumber(long n) {
    SaveData data;
    for (std::string_view name : NameFieldNames)
        data.saveFields.emplace(
            name, nlohmann::json(std::string(name) + ":" + std::to_string(n) + std::string(40, 'x'))
                      .dump());
    return data;
}

// Which table it is, or -1 when it is not exactly one that was written.
long NumberOf(const SaveData& data) {
    const std::string& gold = data.saveFields.at("PlayerGold");
    const auto colon = gold.find(':');
    if (colon == std::string::npos) return -1;
    // Parsing stops at the first padding 'x', so "PlayerGold:7xxx" gives 7. That number comes from
    // one field only; the comparison below proves the other fields carry it too.
    const long n = std::stol(gold.substr(colon + 1));
    return data.saveFields == TableNumber(n).saveFields ? n : -1;
}

[[noreturn]] void SaveForever(const std::filesystem::path& storeFile,
                              const std::filesystem::path& keyFolder, long from) {
    DeviceSaveStore device(storeFile, keyFolder);
    // _exit skips the destructors and exit handlers inherited from the test process. The parent
    // sees such an exit as a status without a signal and fails the test.
    if (!device.Store()) ::_exit(2);
    SaveSlots slots(*device.Store());
    for (long n = from;; ++n)
        if (!slots.Write(TableNumber(n).ToJsonText())) ::_exit(3);
}

TEST(SaveCrashTest, KilledWhileSavingTheStoreHoldsACompleteWrittenTable) {
    TempFolder folder;
    const auto storeFile = folder.Path() / "prefs.sqlite";
    const auto keyFolder = folder.Path() / "config";
    long next = 0;
    {
        // This first write puts a whole table in place, so a child killed before its own first
        // write still leaves one to find. The scope closes the store before the fork.
        DeviceSaveStore device(storeFile, keyFolder);
        ASSERT_NE(device.Store(), nullptr) << device.Error();
        ASSERT_TRUE(SaveSlots(*device.Store()).Write(TableNumber(next++).ToJsonText()));
    }
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    std::set<long> seen;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(storeFile, keyFolder, next);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting makes sure the child is gone, and its file locks with it, before the store is
        // opened again.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        DeviceSaveStore device(storeFile, keyFolder);
        ASSERT_NE(device.Store(), nullptr) << "kill " << kill << ": " << device.Error();
        StoreRead read = device.Store()->Read(SaveSlots::MainEntry);
        ASSERT_EQ(read.State, StoreRead::Status::Ok) << "kill " << kill << ": " << read.Error;
        SaveData::ParseResult parsed = SaveData::FromJsonText(read.Value);
        ASSERT_TRUE(parsed.Data) << parsed.Error;
        const long n = NumberOf(*parsed.Data);
        ASSERT_GE(n, 0) << "kill " << kill << ": not a table that was written";
        seen.insert(n);
        // If the child started at 1 and table 5 was found, the next child starts at max(1, 6) +
        // 1000000 = 1000006.
        next = std::max(next, n + 1) + 1000000;  // later tables never repeat earlier ones
    }
    RecordProperty("kills", Kills);
    RecordProperty("distinctTablesSeen", static_cast<int>(seen.size()));
    std::printf("[ crash ] %d kills, %zu distinct tables found after them\n", Kills, seen.size());
}

}  // namespace
}  // namespace save::testing
