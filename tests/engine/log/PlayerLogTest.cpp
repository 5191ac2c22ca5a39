// The log file a player can attach: kept across one restart, bounded in size, fed by the
// engine's log while a PlayerLog lives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/log/LogFile.h"
#include "engine/log/PlayerLog.h"
#include "engine/storage/TempFolder.h"

namespace {

using engine::LogFile;
using engine::LogLevel;
using grove_test::ReadBytes;

// Counts matches by moving one character on from each, so overlapping ones count too: "aa" occurs
// twice in "aaa".
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(LogFile, ThePreviousRunIsKeptBesideItAndTheOneBeforeIsDropped) {
    grove_test::TempFolder folder;
    // The "state" folder does not exist yet, so the first Open has to create it.
    const auto path = folder.Path() / "state" / "grovewarden.log";
    // Each file is closed at the end of its pass, before the next Open moves it aside. After three
    // passes the path holds run three, the previous path holds run two, and run one is gone.
    for (const char* run : {"run one", "run two", "run three"}) {
        std::string error;
        auto file = LogFile::Open(path, LogFile::DefaultLimit, error);
        ASSERT_NE(file, nullptr) << error;
        file->Write(LogLevel::Info, run);
    }
    EXPECT_NE(ReadBytes(path).find("[info] run three\n"), std::string::npos) << ReadBytes(path);
    // "run " matches the line of whichever run wrote it, so a count of one shows that no other
    // run's line is left in the file.
    EXPECT_EQ(CountOf(ReadBytes(path), "run "), 1u);
    EXPECT_NE(ReadBytes(LogFile::PreviousPath(path)).find("run two"), std::string::npos);
    EXPECT_EQ(CountOf(ReadBytes(LogFile::PreviousPath(path)), "run "), 1u);
    // The mask drops the file type bits and keeps the permissions, which must let the owner alone
    // read and write.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "names and ids in it are the player's business";
}

TEST(LogFile, StopsAtItsLimitWithALastLineSayingSo) {
    grove_test::TempFolder folder;
    const auto path = folder / "grovewarden.log";
    constexpr std::uintmax_t limit = 1000;
    std::string error;
    auto file = LogFile::Open(path, limit, error);
    ASSERT_NE(file, nullptr) << error;
    // Each line takes at least 17 bytes, so 200 of them need over 3400 against a limit of 1000.
    // Writes past the limit must be dropped without repeating the notice.
    for (int i = 0; i < 200; ++i) file->Write(LogLevel::Warning, "line " + std::to_string(i));
    const std::string text = ReadBytes(path);
    // The closing notice counts towards the limit too, so room for it has to be held back.
    EXPECT_LE(text.size(), limit);
    EXPECT_GT(text.size(), limit / 2) << "the room is used";
    EXPECT_NE(text.find("[warning] line 0\n"), std::string::npos);
    EXPECT_EQ(CountOf(text, "size limit"), 1u);
    EXPECT_EQ(text.rfind("size limit"), text.find("size limit"));
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find("line 199"), std::string::npos);
}

TEST(LogFile, AFolderThatCannotBeMadeIsNamedInTheError) {
    grove_test::TempFolder folder;
    // A regular file takes the folder's name, so creating the folder fails whatever the
    // permissions are.
    grove_test::WriteBytes(folder / "blocker", "a file where the folder should be");
    std::string error;
    EXPECT_EQ(LogFile::Open(folder / "blocker" / "grovewarden.log", 1000, error), nullptr);
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

TEST(PlayerLog, MessagesReachTheFileWhileItLivesAndTheSinkIsRestoredAfter) {
    grove_test::TempFolder folder;
    // Installed before the PlayerLog, so this is the sink that must be back once the inner scope
    // ends.
    engine::LogCapture outside;
    {
        engine::PlayerLog log(folder.Path());
        ASSERT_TRUE(log.LogPath());
        EXPECT_EQ(*log.LogPath(), folder / "grovewarden.log");
        EXPECT_TRUE(log.WritesCrashReports());
        engine::Log::Error("the save store is locked");
        engine::Log::Debug("a detail");
        // Read while the log is still open, so each message must reach the file without waiting
        // for the destructor.
        const std::string text = ReadBytes(*log.LogPath());
        EXPECT_NE(text.find("[error] the save store is locked\n"), std::string::npos) << text;
        EXPECT_NE(text.find("[debug] a detail\n"), std::string::npos) << text;
    }
    engine::Log::Info("after");
    EXPECT_TRUE(outside.Contains(LogLevel::Info, "after"));
    EXPECT_FALSE(outside.Contains(LogLevel::Error, "locked")) << "it went to the file instead";
    // Even an empty crash.log would fail here, although crash reports were enabled during the run.
    EXPECT_FALSE(std::filesystem::exists(folder / "crash.log")) << "a clean run leaves none";
}

TEST(PlayerLog, WithoutAStateFolderItSaysSoAndKeepsLogging) {
    engine::LogCapture outside;
    std::optional<std::filesystem::path> none;
    {
        // With no folder there is nowhere to write, so both the log path and crash reports must be
        // off, while construction still succeeds.
        engine::PlayerLog log(none);
        EXPECT_FALSE(log.LogPath());
        EXPECT_FALSE(log.WritesCrashReports());
    }
    // The warning went to stderr through the log's own sink, not to the capture.
    engine::Log::Info("still here");
    EXPECT_TRUE(outside.Contains(LogLevel::Info, "still here"));
}

}  // namespace
