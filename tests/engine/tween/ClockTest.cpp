/*
 * Checks how tweens turn elapsed time into values: game time against real time, easing, delays,
 * loops, relative and explicit starts, and the interpolation of rotations, numbers, colours and
 * jumps. The tests create their tweens, run a counted number of 1/60 s frames and compare what was
 * written. The counts sit around the moments where a tween starts, is halfway or ends, with 30
 * frames standing for 0.5 s, so a changed duration needs changed counts too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/math/Color.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Vector3;
using tween_test::Near;

class TweenClock : public tween_test::TweenFixture {};

TEST_F(TweenClock, RealTimeRunsAtTimeScaleZeroAndGameTimeStandsStill) {
    engine.GetTime().SetTimeScale(0.0f);
    engine::Transform& real = NewTransform();
    engine::Transform& game = NewTransform();
    int realCalls = 0, gameCalls = 0;
    tweens.MoveTo(real, {3, 0, 0}, 0.5f).SetUpdate(true);
    tweens.MoveTo(game, {3, 0, 0}, 0.5f);
    tweens.DelayedCall(
        0.5f, [&] { ++realCalls; }, true);
    tweens.DelayedCall(0.5f, [&] { ++gameCalls; });

    // 29 frames are about 0.483 s, one frame short of the 0.5 s that both real-time tweens need.
    Frames(29);
    EXPECT_EQ(realCalls, 0) << "0.5 s of real time has not passed yet";
    Frames(1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_TRUE(Near(real.Position(), {3, 0, 0}));
    EXPECT_EQ(gameCalls, 0);
    EXPECT_TRUE(Near(game.Position(), {0, 0, 0}));

    Frames(60);
    EXPECT_EQ(gameCalls, 0) << "still paused";
    EXPECT_TRUE(Near(game.Position(), {0, 0, 0}));

    // The game-time tweens gained nothing during the 90 paused frames, so they still need their
    // full 30 frames from here.
    engine.GetTime().SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_TRUE(Near(game.Position(), {3, 0, 0}));
}

TEST_F(TweenClock, EaseShapesTheWayAndTheEndIsExactAndOnTime) {
    engine::Transform& linear = NewTransform();
    engine::Transform& byDefault = NewTransform();
    int completions = 0;
    engine::TweenHandle handle =
        tweens.MoveTo(linear, {0.7f, 0, 0.1f}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
    tweens.MoveTo(byDefault, {1, 0, 0}, 0.5f);

    // 15 frames are half of 0.5 s: linear gives 0.7 * 0.5 = 0.35, out-quad gives 1 - 0.5 * 0.5 =
    // 0.75.
    Frames(15);
    EXPECT_TRUE(Near(linear.Position(), {0.35f, 0, 0.05f}));
    EXPECT_TRUE(Near(byDefault.Position(), {0.75f, 0, 0})) << "the default ease is out-quad";
    Frames(14);
    EXPECT_TRUE(handle.IsActive());
    Frames(1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(completions, 1);
    // Compared with == and not Near: the last step has to leave the end value itself, without
    // rounding error from interpolation.
    EXPECT_EQ(linear.Position(), (Vector3{0.7f, 0, 0.1f}));
    Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenClock, DelayWaitsAndTheStartIsReadWhenItEnds) {
    engine::Transform& t = NewTransform();
    int starts = 0;
    tweens.MoveTo(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++starts;
    });
    Frames(15);
    t.SetPosition({4, 0, 0});  // moved by something else during the delay
    Frames(14);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(Near(t.Position(), {4, 0, 0}));
    // 15 + 14 + 31 frames make 1 s, of which 0.5 s was delay. Halfway from 4 to 10 is 7; a start
    // read at creation would give 5 instead.
    Frames(31);  // 0.5 s into the move
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Near(t.Position(), {7, 0, 0}));
}

TEST_F(TweenClock, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter;
        float atEnd;
    };
    for (const Case& c :
         {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 0.0f}}) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        float value = -1;
        engine::TweenHandle h = tweens.Float(0, 1, 1.0f, [&](float v) { value = v; })
                                    .SetEase(Ease::Linear)
                                    .SetLoops(2, c.type);
        // 75 frames are 1.25 s, a quarter into the second pass. Restart counts up again to 0.25,
        // while yoyo runs back from 1 to 0.75.
        Frames(75);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f);
        EXPECT_TRUE(h.IsActive());
        Frames(45);
        EXPECT_FALSE(h.IsActive()) << "two passes of 1 s are over";
        EXPECT_FLOAT_EQ(value, c.atEnd);
    }
}

TEST_F(TweenClock, RelativeAndFrom) {
    engine::Transform& relative = NewTransform({2, 0, 0});
    tweens.LocalMoveTo(relative, {1, 1, 0}, 0.25f).SetRelative();
    float value = 0;
    tweens.FloatTo([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
        .From(4)
        .SetEase(Ease::Linear);
    // Ends the 0.25 s relative move at {2, 0, 0} + {1, 1, 0} and brings the float halfway. From(4)
    // replaces the start that the getter would give, so the value is 4 + (10 - 4) / 2 = 7 and not
    // 5.
    Frames(15);
    EXPECT_TRUE(Near(relative.LocalPosition(), {3, 1, 0}));
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenClock, RotationsSlerpAndEulerTurnsKeepWholeTurns) {
    engine::Transform& slerped = NewTransform();
    engine::Transform& spun = NewTransform();
    engine::Transform& kept = NewTransform();
    const Quaternion tilted = Quaternion::Euler(30, 60, 10);
    kept.SetLocalRotation(tilted);
    tweens.RotateTo(slerped, Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
    // 450 degrees end in the same orientation as 90, so the end alone cannot show whether the full
    // turn was kept. The halfway check can: 225 degrees against 45.
    tweens.LocalRotateBy(spun, {0, 450, 0}, 1.0f).SetEase(Ease::Linear);
    // Same angles as now: reading them back from the rotation must not turn it.
    tweens.LocalEulerTo(kept, {30, 60, 10}, 1.0f).SetEase(Ease::Linear);

    Frames(30);
    EXPECT_NEAR(tween_test::AngleBetween(slerped.Rotation(), Quaternion::Euler(0, 45, 0)), 0,
                0.05f);
    EXPECT_NEAR(tween_test::AngleBetween(spun.LocalRotation(), Quaternion::Euler(0, 225, 0)), 0,
                0.05f)
        << "half of 450 degrees, not half of the 90 degrees it ends at";
    EXPECT_NEAR(tween_test::AngleBetween(kept.LocalRotation(), tilted), 0, 0.05f);
    Frames(30);
    EXPECT_NEAR(tween_test::AngleBetween(spun.LocalRotation(), Quaternion::Euler(0, 90, 0)), 0,
                0.05f);
}

TEST_F(TweenClock, NumbersColoursAndJumps) {
    std::vector<int> ints;
    // The target lies close to the largest 32-bit int, 2'147'483'647, so the interpolation has
    // little room before it would overflow.
    tweens.Int(0, 2'000'000'000, 0.5f, [&](int v) { ints.push_back(v); });
    Color tint{1, 0, 0, 1};
    tweens.FadeTo(tint, 0.0f, 0.5f).SetEase(Ease::Linear);
    Color shown = Color::Black();
    tweens.ColorTo([&] { return shown; }, [&](Color c) { shown = c; }, Color{1, 1, 0, 1}, 0.5f)
        .SetEase(Ease::Linear);
    engine::Transform& hopper = NewTransform();
    tweens.JumpTo(hopper, {4, 0, 0}, 2.0f, 1, 0.5f).SetEase(Ease::Linear);

    Frames(15);
    EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
    EXPECT_EQ(tint.r, 1.0f) << "a fade leaves the colour channels alone";
    EXPECT_NEAR(shown.r, 0.5f, 1e-4f);
    EXPECT_NEAR(shown.g, 0.5f, 1e-4f);
    // Halfway through a single jump of height 2 the hopper has covered 2 of 4 units along x and
    // stands at its full height.
    EXPECT_TRUE(Near(hopper.Position(), {2, 2, 0})) << "top of the hop halfway";
    Frames(15);
    ASSERT_FALSE(ints.empty());
    EXPECT_EQ(ints.back(), 2'000'000'000) << "whole numbers end exactly";
    EXPECT_EQ(tint.a, 0.0f);
    EXPECT_TRUE(Near(hopper.Position(), {4, 0, 0}));
}

}  // namespace
