// The replay file: what goes in comes out bit for bit, runs of equal frames stay small, and a
// damaged, cut or foreign file is refused with what is wrong rather than read as a battle.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "battle/replay/Replay.h"
#include "battle/replay/ReplayCodec.h"

namespace battle {
namespace {

// A bot-like minute: the stick on one of sixteen headings, changed every few frames, a click
// now and then, and a frame time that changes once.
Replay MinuteOfPlay() {
    Replay r;
    r.contentVersion = 0x1234'5678'9abc'def0ull;
    r.seed = 4;
    r.chapter = -1;
    r.bossAtStart = true;
    r.profile = {{"PlayerEquipment", "[{\"id\":3}]"}, {"PlayerTalents", "{}"}};
    r.random.words = {1u, 2u, 3u, 0xffffffffu};
    r.fixedAccumulator = 0.0123;
    r.timerSecond = 0.5f;
    r.timerSecondsInMinute = 17.25f;
    r.buttonPaths = {"Canvas#1/LevelUpWindow#0/Slot#2/SkillButton#0", "Canvas#1/Pause#3"};
    for (int i = 0; i < 3600; ++i) {
        const float angle = 6.2831853f * static_cast<float>((i / 7) % 16) / 16.0f;
        ReplayFrame f{i < 1800 ? 1.0f / 60.0f : 1.0f / 30.0f, {std::cos(angle), std::sin(angle)}};
        if (i % 500 < 20) f.stick = {};
        r.frames.push_back(f);
        r.frameHashes.push_back(static_cast<std::uint8_t>(i * 37));
        if (i % 600 == 5) r.events.push_back({i, ReplayEvent::Kind::Click, (i / 600) % 2u});
    }
    r.events.push_back({3600, ReplayEvent::Kind::GrantSkill, 7});
    r.finalHash = 0xfeed'beef'0000'0001ull;
    r.summary = R"({"outcome":"defeat","wave":3})";
    return r;
}

TEST(ReplayCodec, RoundTripsEveryFieldBitForBit) {
    const Replay original = MinuteOfPlay();
    Replay read;
    std::string error;
    ASSERT_TRUE(ReplayCodec::Decode(ReplayCodec::Encode(original), read, error)) << error;
    EXPECT_EQ(read, original);
    // Equality of floats hides the sign of zero: the sticks' bits must survive too.
    Replay negative = original;
    negative.frames[0].stick = {-0.0f, 0.0f};
    ASSERT_TRUE(ReplayCodec::Decode(ReplayCodec::Encode(negative), read, error)) << error;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.frames[0].stick.x), 0x8000'0000u);
}

TEST(ReplayCodec, AMinuteOfBotLikeInputTakesAFewKilobytes) {
    const std::string bytes = ReplayCodec::Encode(MinuteOfPlay());
    // 3600 hash bytes are the floor; the inputs add about one byte per frame at most here.
    EXPECT_LT(bytes.size(), 3600u + 2500u) << bytes.size();
}

TEST(ReplayCodec, EveryCutShortFileIsRefusedWithAReason) {
    const std::string bytes = ReplayCodec::Encode(MinuteOfPlay());
    for (std::size_t size = 0; size < bytes.size(); size += (size < 64 ? 1 : 97)) {
        Replay read;
        std::string error;
        EXPECT_FALSE(ReplayCodec::Decode(bytes.substr(0, size), read, error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
}

TEST(ReplayCodec, DamagedFilesNameWhatIsWrong) {
    const std::string good = ReplayCodec::Encode(MinuteOfPlay());
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;  // a part of the error
    };
    std::string version = good;
    version[4] = 9;
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    std::string trailing = good.substr(0, good.size() - 8) + "xx" + good.substr(good.size() - 8);
    std::string cut = good.substr(0, 20);
    // A profile key whose two-byte length fits what was left before the length, not after it.
    std::string longText = std::string("GWRP\x01\x00", 6) + std::string(16, '\0') +
                           std::string("\x01\x00\x01\x82\x00x", 6) + std::string(8, '\0');
    const Case cases[] = {
        {"foreign", "PNG\x89 not a replay at all", "not a replay file"},
        {"newer version", version, "format version 9"},
        {"one bit flipped", flipped, "damaged"},
        {"bytes after the end", trailing, "after the end"},
        {"cut in the header", cut, "header"},
        {"a text past the end", longText, "runs past the end"},
    };
    for (const Case& c : cases) {
        Replay read;
        std::string error;
        EXPECT_FALSE(ReplayCodec::Decode(c.bytes, read, error)) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ReplayCodec, RefusesContentsThatCannotBePlayed) {
    struct Case {
        const char* name;
        void (*spoil)(Replay&);
        const char* expected;
    };
    const Case cases[] = {
        {"zero random state", [](Replay& r) { r.random = {}; }, "random state is all zero"},
        {"hashes short of frames", [](Replay& r) { r.frameHashes.pop_back(); }, "hashes for"},
        {"click on no button",
         [](Replay& r) {
             r.events.push_back({3600, ReplayEvent::Kind::Click, 5});
         },
         "a click on button 5 of 2"},
        {"negative frame time", [](Replay& r) { r.frames[10].deltaSeconds = -1.0f; },
         "frame time out of range"},
        {"not-a-number frame time", [](Replay& r) { r.frames[0].deltaSeconds = NAN; },
         "frame time out of range"},
    };
    for (const Case& c : cases) {
        Replay spoilt = MinuteOfPlay();
        c.spoil(spoilt);
        Replay read;
        std::string error;
        EXPECT_FALSE(ReplayCodec::Decode(ReplayCodec::Encode(spoilt), read, error)) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace battle
