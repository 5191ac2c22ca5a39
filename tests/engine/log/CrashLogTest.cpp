// A crash leaves a report in crash.log: the cause, where it happened, the last log lines and
// the note left for it (where the battle's replay is).
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/CrashLog.h"
#include "engine/log/Log.h"
#include "engine/log/PlayerLog.h"
#include "engine/storage/TempFolder.h"

namespace {

using grove_test::ReadBytes;

// One row of the table below. The crash runs in a child process, so the parent can check only how
// the child died and what it left on disk.
struct CrashCase {
    const char* name;
    std::function<void()> crash;
    // The signal that must end the child. An uncaught exception ends in std::terminate, which
    // aborts, so that row expects SIGABRT too.
    int signal;
    std::vector<std::string> reported;
};

[[noreturn]] void Throw() {
    throw std::runtime_error("the chest table has no rows");
}

TEST(CrashLogDeathTest, EachKindOfCrashIsReportedWithTheLastLogLines) {
    const CrashCase cases[] = {
        {"InvalidAccess", [] { ::raise(SIGSEGV); }, SIGSEGV, {"fatal signal 11", "SIGSEGV"}},
        {"Abort", [] { std::abort(); }, SIGABRT, {"fatal signal 6", "SIGABRT"}},
        // Leaving a noexcept function is how an exception escapes past every handler.
        {"UncaughtException",
         []() noexcept { Throw(); },
         SIGABRT,
         {"uncaught exception", "runtime_error", "the chest table has no rows"}},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        grove_test::TempFolder folder;
        // Written before the child starts, so the crash report has to be appended to it rather
        // than replace it.
        grove_test::WriteBytes(folder / "crash.log", "an earlier report\n");
        // The block runs in the child, where c.crash() never returns and the PlayerLog is never
        // destroyed. KilledBySignal fails if the process exits with a code instead, so reporting
        // must still let the signal kill it. The empty pattern accepts whatever is printed to
        // stderr.
        EXPECT_EXIT(
            {
                engine::PlayerLog log(folder.Path());
                engine::Log::Info("entering the boss wave");
                engine::CrashLog::SetNote("the battle's replay: /saves/current.gwr");
                c.crash();
            },
            ::testing::KilledBySignal(c.signal), "");
        const std::string report = ReadBytes(folder / "crash.log");
        EXPECT_EQ(report.rfind("an earlier report\n", 0), 0u) << "earlier reports are kept";
        EXPECT_NE(report.find("=== grovewarden crash at unix time"), std::string::npos) << report;
        for (const std::string& part : c.reported)
            EXPECT_NE(report.find(part), std::string::npos) << part << " in:\n" << report;
        EXPECT_NE(report.find("--- backtrace ---"), std::string::npos);
        EXPECT_NE(report.find("[info] entering the boss wave"), std::string::npos) << report;
        EXPECT_NE(report.find("--- note ---\nthe battle's replay: /saves/current.gwr\n"),
                  std::string::npos)
            << report;
        // In the two signal rows the inner find gives npos, and a search starting at npos finds
        // nothing, so this check has effect only for the exception row.
        EXPECT_EQ(report.find("fatal signal", report.find("uncaught exception")), std::string::npos)
            << "one report for an exception, not a second for its abort";
        const std::string log = ReadBytes(folder / "grovewarden.log");
        EXPECT_NE(log.find("entering the boss wave"), std::string::npos);
    }
}

TEST(CrashLog, UninstallingPutsTheEarlierHandlersBack) {
    grove_test::TempFolder folder;
    struct sigaction before {};
    // A null new action changes nothing and only reads the current handler.
    sigaction(SIGSEGV, nullptr, &before);
    std::string error;
    ASSERT_TRUE(engine::CrashLog::Install(folder / "crash.log", error)) << error;
    EXPECT_TRUE(engine::CrashLog::IsInstalled());
    struct sigaction during {};
    sigaction(SIGSEGV, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
    engine::CrashLog::Uninstall();
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_FALSE(engine::CrashLog::IsInstalled());
    // The folder "missing" was never made, so Install has to fail and name the path in its error.
    EXPECT_FALSE(engine::CrashLog::Install(folder / "missing" / "crash.log", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
