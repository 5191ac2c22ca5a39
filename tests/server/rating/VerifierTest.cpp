// The verifier process on real replays: a genuine endless battle accepted at the wave it
// reached; a replay altered or forged in each way that matters refused, saying why; and the
// caps that bound what a hostile replay can cost.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "battle/replay/ReplayCodec.h"
#include "server/rating/VerifierProcess.h"
#include "server/support/RecordedBattle.h"

namespace servertest {
namespace {
using server::ReplayVerdict;

// The replay with one frame's stick turned the other way (or pushed, where it rested).
void AlterOneFrame(battle::Replay& replay) {
    // The middle frame leaves recorded play on both sides of the change. The replay must hold at
    // least one frame, as the index is not checked.
    battle::ReplayFrame& frame = replay.frames[replay.frames.size() / 2];
    if (frame.stick.x == 0.0f && frame.stick.y == 0.0f) {
        frame.stick = {1.0f, 0.0f};
    } else {
        // Negating both axes keeps the stick's length: {0.6, -0.8} becomes {-0.6, 0.8}. The frame
        // stays as plausible as it was recorded, so the refusal must come from the battle playing
        // out differently and not from the range check.
        frame.stick = {-frame.stick.x, -frame.stick.y};
    }
}

// Each row alters a copy of the one recorded battle and encodes it again. The bytes therefore
// still parse, and the refusal has to come from what the replay says or how it plays, not from a
// damaged file.
TEST(VerifierTest, AcceptsTheGenuineBattleAndRefusesEachForgery) {
    const RecordedBattle& battle = ShortEndlessBattle();
    ASSERT_FALSE(battle.Bytes.empty());
    ASSERT_GE(battle.Wave, 1);
    struct Case {
        const char* name;
        std::function<void(battle::Replay&)> alter;  // null: the genuine replay
        // If the battle reached wave 1, a value of 1 claims wave 2, while 0 claims exactly what
        // was reached.
        int claimAboveReached;                       // the claimed wave, from the wave reached
        const char* refusal;                         // null: accepted
    };
    const Case cases[] = {
        {"genuine", nullptr, 0, nullptr},
        {"claims a wave it does not reach", nullptr, 1, "ends at wave"},
        {"one input frame altered", AlterOneFrame, 0, "parts from its recording at frame"},
        {"another chapter", [](battle::Replay& r) { r.chapter = 1; }, 0, "not the endless chapter"},
        {"other content", [](battle::Replay& r) { r.contentVersion ^= 1; }, 0,
         "is not this server's"},
        {"a developer's skill grant",
         [](battle::Replay& r) {
             // Inserting at begin() also works when the recording holds no events at all.
             r.events.insert(r.events.begin(), {0, battle::ReplayEvent::Kind::GrantSkill, 3});
         },
         0, "developer action"},
        {"a wave jump",
         [](battle::Replay& r) {
             r.events.insert(r.events.begin(), {0, battle::ReplayEvent::Kind::ChangeWave, 40});
         },
         0, "developer action"},
        {"a frame of ten seconds", [](battle::Replay& r) { r.frames[3].deltaSeconds = 10.0f; }, 0,
         "not a frame the game plays"},
        {"a stick pushed past its rim",
         [](battle::Replay& r) {
             // Indexing frame 3, here and in the case before, needs a recording of at least four
             // frames.
             r.frames[3].stick = {5.0f, 0.0f};
         },
         0, "stick reading out of range"},
    };
    // One verifier runs all the cases in turn, so a refusal must leave it able to judge the next
    // replay.
    const server::VerifierProcess verifier(TestVerifyConfig());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the alterations from adding up and leaves the shared
        // static battle untouched.
        battle::Replay replay = battle.Replay;
        // Calling an empty std::function throws, so the rows with a null alteration skip the call.
        if (c.alter) c.alter(replay);
        const ReplayVerdict verdict =
            verifier.Run(battle::ReplayCodec::Encode(replay), battle.Wave + c.claimAboveReached);
        if (!c.refusal) {
            EXPECT_TRUE(verdict.Accepted()) << verdict.Reason;
            EXPECT_EQ(verdict.Wave, battle.Wave);
            EXPECT_EQ(verdict.Frames, static_cast<int>(battle.Replay.frames.size()));
            // Wave and frame count must match exactly, but the time may differ slightly: 5.00
            // recorded seconds may come back as anything from 4.95 to 5.05.
            EXPECT_NEAR(verdict.SimulatedSeconds, battle.Seconds, 0.05);
            std::printf("verified %d frames (%.1f s of battle) in %.3f s, %zu bytes\n",
                        verdict.Frames, verdict.SimulatedSeconds, verdict.WallSeconds,
                        battle.Bytes.size());
        } else {
            // Checking for Refused is stricter than checking that the replay was not accepted,
            // because a verifier that cannot do its work reports Failed instead.
            EXPECT_EQ(verdict.Result, ReplayVerdict::Outcome::Refused) << verdict.Reason;
            // The table holds only a fragment of each message, so the wave or frame number around
            // it is free to vary.
            EXPECT_NE(verdict.Reason.find(c.refusal), std::string::npos) << verdict.Reason;
        }
    }
}

// Damaged input has to be refused at parsing, before any battle is played, so the claimed wave of
// 1 plays no part in these cases.
TEST(VerifierTest, RefusesBytesThatAreNoReplay) {
    const std::string& bytes = ShortEndlessBattle().Bytes;
    ASSERT_FALSE(bytes.empty());
    std::string flipped = bytes;
    // The XOR toggles a single bit, so the byte is sure to differ from the original whatever it
    // was; 0x41, for instance, becomes 0x61.
    flipped[flipped.size() / 2] ^= 0x20;
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", std::string(300, '\x5a')},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"one byte changed", flipped},
        {"empty", std::string()},
    };
    const server::VerifierProcess verifier(TestVerifyConfig());
    for (const auto& [name, input] : cases) {
        SCOPED_TRACE(name);
        const ReplayVerdict verdict = verifier.Run(input, 1);
        EXPECT_EQ(verdict.Result, ReplayVerdict::Outcome::Refused) << verdict.Reason;
        // Calling rfind with position 0 can match only at the very start, which makes this a
        // prefix test: the result is 0 when the reason begins with the text and npos otherwise.
        EXPECT_EQ(verdict.Reason.rfind("replay does not parse: ", 0), 0u) << verdict.Reason;
    }
}

// Each row tightens the limit it is named after on a fresh config and expects a refusal that names
// that limit. The genuine battle serves for all but the memory row, which needs a replay that is
// small as bytes and large once unpacked.
TEST(VerifierTest, CapsWhatAReplayMayCost) {
    const RecordedBattle& battle = ShortEndlessBattle();
    ASSERT_FALSE(battle.Bytes.empty());
    // A few kilobytes that unpack to four million frames (some 48 MB).
    battle::Replay bomb = battle.Replay;
    bomb.frames.assign(4'000'000, bomb.frames.front());
    // One hash for each frame keeps the two lists the same length.
    bomb.frameHashes.assign(bomb.frames.size(), 0);
    const std::string bombBytes = battle::ReplayCodec::Encode(bomb);
    // Staying under 5 MiB keeps the bomb below the 8 MiB byte cap of the memory row, so its size
    // in bytes cannot be what gets it refused.
    ASSERT_LT(bombBytes.size(), 5u * 1024 * 1024);
    struct Cap {
        const char* name;
        std::function<void(server::VerifyLimits&)> set;
        // A reference, so the rows share the replay bytes without copying them; both strings it
        // binds to outlive the table.
        const std::string& replay;
        const char* refusal;
    };
    const Cap caps[] = {
        {"bytes", [](server::VerifyLimits& l) { l.MaxReplayBytes = 100; }, battle.Bytes,
         "bytes; at most 100"},
        {"frames", [](server::VerifyLimits& l) { l.MaxFrames = 100; }, battle.Bytes,
         "frames; at most 100"},
        {"battle time", [](server::VerifyLimits& l) { l.MaxSimulatedSeconds = 1.0; }, battle.Bytes,
         "s of battle; at most 1"},
        // Starting the game alone takes longer than this.
        {"wall-clock time", [](server::VerifyLimits& l) { l.MaxWallSeconds = 0.001; }, battle.Bytes,
         "takes longer than"},
        {"memory",
         [](server::VerifyLimits& l) {
             // The byte cap is set to let the bomb through to unpacking, where four million frames
             // of about 48 MB cannot fit in 40 MiB.
             l.MaxReplayBytes = 8u * 1024 * 1024;
             l.MaxMemoryBytes = 40u * 1024 * 1024;
         },
         bombBytes, "more than fits"},
    };
    for (const Cap& cap : caps) {
        SCOPED_TRACE(cap.name);
#if defined(GROVE_SANITIZED)
        if (std::string(cap.name) == "memory") continue;  // the sanitizers need the address space
#endif
        // A new config for each row, so a cap set for one case does not carry over to the next.
        server::VerifyConfig config = TestVerifyConfig();
        cap.set(config.Limits);
        const ReplayVerdict verdict = server::VerifierProcess(config).Run(cap.replay, 1);
        EXPECT_EQ(verdict.Result, ReplayVerdict::Outcome::Refused) << verdict.Reason;
        EXPECT_NE(verdict.Reason.find(cap.refusal), std::string::npos) << verdict.Reason;
    }
}

// The replay is the genuine one and only the program path is wrong. That says nothing about the
// player's battle, so the outcome must be Failed, which a caller can tell apart from a refusal.
TEST(VerifierTest, FailsRatherThanRefusesWithoutAProgram) {
    server::VerifyConfig config = TestVerifyConfig();
    config.Program = "/nonexistent/grovewarden-server";
    const ReplayVerdict verdict =
        server::VerifierProcess(config).Run(ShortEndlessBattle().Bytes, 1);
    EXPECT_EQ(verdict.Result, ReplayVerdict::Outcome::Failed) << verdict.Reason;
}

}  // namespace
}  // namespace servertest
