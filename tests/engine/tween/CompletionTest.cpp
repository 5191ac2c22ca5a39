/*
 * Checks two ways in which the service reports to other code: promises that resolve when a tween
 * ends, and warnings when more tweens or sequences are created than were reserved. Warnings reach
 * the handler the fixture installs, or the log once that handler is removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"
#include "engine/log/Log.h"
#include "engine/promise/Promise.h"

namespace {

class Completion : public tween_test::TweenFixture {};

TEST_F(Completion, PromiseResolvesWhenTheTweenEnds) {
    engine::Transform& t = NewTransform();
    int thens = 0;
    engine::Promise<> moved = tweens.MoveTo(t, {1, 0, 0}, 0.5f).AsPromise();
    engine::Promise<> waited = tweens
                                   .DelayedCall(
                                       0.25f, [] {}, true)
                                   .AsPromise();
    engine::Promise<>::All({moved, waited}).Then([&] { ++thens; });
    // 29 frames are past the 0.25 s call but one short of the 0.5 s move, so the combined promise
    // still waits for the move.
    Frames(29);
    EXPECT_TRUE(waited.IsResolved());
    EXPECT_TRUE(moved.IsPending());
    Frames(1);
    EXPECT_TRUE(moved.IsResolved());
    EXPECT_EQ(thens, 1);
}

TEST_F(Completion, CapacityWarningGoesToTheHandler) {
    tweens.SetCapacity(2, 1);
    for (int i = 0; i < 3; ++i) tweens.DelayedCall(0.1f, [] {});
    tweens.CreateSequence();
    tweens.CreateSequence();
    // The third tween exceeds the 2 reserved and the second sequence exceeds the 1 reserved, which
    // gives one warning each.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("capacity raised to 8"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("sequences"), std::string::npos) << warnings[1];
    EXPECT_EQ(tweens.TweenCapacity(), 8);
    EXPECT_EQ(tweens.ActiveCount(), 5) << "nothing was refused";
}

TEST_F(Completion, WarningsGoToTheLogByDefault) {
    engine::LogCapture log;
    tweens.SetWarningHandler(nullptr);
    // With nothing reserved, the very first tween has to raise the capacity.
    tweens.SetCapacity(0, 0);
    tweens.DelayedCall(0.1f, [] {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "capacity raised"));
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
