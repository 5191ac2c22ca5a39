// The virtual pad's script: words to button presses and releases on the frame clock, stick
// positions and waits; a word that is none of them names itself.
#include <gtest/gtest.h>

#include "../../frontend/model/PadScript.h"

namespace {

using frontend::PadScript;
using Button = PadScript::Button;
using Kind = PadScript::Event::Kind;

TEST(PadScript, TapsWaitsAndTheStickFallOnTheirFrames) {
    std::string error;
    // At 60 frames a second wait:0.5 ends on frame 30, where the first tap begins. The spaces at
    // both ends must not count as words.
    auto script = PadScript::Parse("  wait:0.5 down*2 stick:0.5,-1 a  ", 60.0f, error);
    ASSERT_TRUE(script) << error;
    // A tap lasts for the held frames plus a rest, so the next word starts this many frames after
    // the press.
    constexpr int tap = PadScript::TapDownFrames + PadScript::TapUpFrames;
    // down*2 becomes two full taps. The stick takes no time, so it shares its frame with the press
    // of the button after it. Its row names Button::A because the loop compares the button for
    // stick events too.
    const struct {
        int frame;
        Kind kind;
        Button button;
    } expected[] = {
        {30, Kind::Press, Button::DpadDown},
        {30 + PadScript::TapDownFrames, Kind::Release, Button::DpadDown},
        {30 + tap, Kind::Press, Button::DpadDown},
        {30 + tap + PadScript::TapDownFrames, Kind::Release, Button::DpadDown},
        {30 + 2 * tap, Kind::Stick, Button::A},
        {30 + 2 * tap, Kind::Press, Button::A},
        {30 + 2 * tap + PadScript::TapDownFrames, Kind::Release, Button::A},
    };
    ASSERT_EQ(script->Events().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const PadScript::Event& e = script->Events()[i];
        EXPECT_EQ(e.frame, expected[i].frame) << i;
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.button, expected[i].button) << i;
    }
    EXPECT_FLOAT_EQ(script->Events()[4].x, 0.5f);
    EXPECT_FLOAT_EQ(script->Events()[4].y, -1.0f);

    // Played on the clock: each event once, when due; done after the last tap's rest.
    int given = 0;
    for (int frame = 0; frame <= 30 + 3 * tap; ++frame) {
        // Next hands out one due event per call and null when none is left for the frame. A loop
        // is needed because the stick and the last press fall on the same frame.
        while (const PadScript::Event* e = script->Next(frame)) {
            EXPECT_EQ(e->frame, frame);
            ++given;
        }
        // Done must turn true exactly at 30 + 3 * tap, not at the last release, so the rest after
        // the final tap is played out as well.
        EXPECT_EQ(script->Done(frame), frame >= 30 + 3 * tap) << frame;
    }
    EXPECT_EQ(given, static_cast<int>(std::size(expected)));
}

TEST(PadScript, AWrongWordNamesItself) {
    // The limits are probed from just outside, such as 601 against 600 and 51 against 50. The nan
    // case matters because comparisons with NaN are false, so a test for "below -1 or above 1"
    // would let it through.
    const struct {
        const char* text;
        const char* named;
    } cases[] = {
        {"a jump", "\"jump\": not a button"},
        {"wait:0", "\"wait:0\""},
        {"wait:601", "up to 600"},
        {"wait:soon", "\"wait:soon\""},
        {"down*0", "N from 1 to 50"},
        {"down*51", "N from 1 to 50"},
        {"down*", "\"down*\""},
        {"stick:2,0", "-1 to 1"},
        {"stick:0.5", "stick:X,Y"},
        {"stick:nan,0", "-1 to 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PadScript::Parse(c.text, 60.0f, error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    // An empty script is valid, unlike a wrong word, and is finished on its first frame.
    auto empty = PadScript::Parse("", 60.0f, error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Done(0));
}

}  // namespace
