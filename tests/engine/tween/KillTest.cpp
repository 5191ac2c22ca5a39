/*
 * Checks the ways a tween can end before its time: by its handle, by its target, through the
 * destruction of its target, or from inside its own callback. Kill(true) first brings the tween to
 * its end and reports completion, while a plain kill leaves the value where it is; the kill
 * callback and the promise follow in both cases. Handles are kept next to the tween references
 * because they can still be asked about a tween that has ended and whose storage serves another.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/promise/Promise.h"

namespace {

using engine::Ease;
using engine::Vector3;
using tween_test::Near;

class Killing : public tween_test::TweenFixture {};

TEST_F(Killing, WithOrWithoutComplete) {
    struct Case {
        bool complete;
        float x;
        int completions;
    };
    // Killed after 15 frames, a quarter of the way: the plain kill leaves x at 10 * 0.25 = 2.5,
    // the completing one moves it to 10.
    for (const Case& c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "complete" : "plain");
        engine::Transform& t = NewTransform();
        int completions = 0, kills = 0;
        engine::Tweener& move = tweens.MoveTo(t, {10, 0, 0}, 1.0f)
                                    .SetEase(Ease::Linear)
                                    .OnComplete([&] { ++completions; })
                                    .OnKill([&] { ++kills; });
        engine::TweenHandle handle = move;
        engine::Promise<> done = move.AsPromise();
        Frames(15);
        handle.Kill(c.complete);
        EXPECT_FALSE(handle.IsActive());
        EXPECT_TRUE(Near(t.Position(), {c.x, 0, 0}));
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_TRUE(done.IsResolved()) << "waiting code is released either way";
        // Runs past the time at which the tween would have ended, to show that nothing moves or
        // calls back a second time.
        Frames(30);
        EXPECT_TRUE(Near(t.Position(), {c.x, 0, 0}));
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(Killing, CompletingASequenceRunsTheRestOfIt) {
    engine::Transform& a = NewTransform();
    engine::Transform& b = NewTransform();
    int callbacks = 0;
    engine::SequenceHandle s = tweens.CreateSequence()
                                   .Append(tweens.MoveTo(a, {1, 0, 0}, 0.5f))
                                   .AppendCallback([&] { ++callbacks; })
                                   .Append(tweens.MoveTo(b, {2, 0, 0}, 0.5f))
                                   .AppendCallback([&] { ++callbacks; })
                                   .SetDelay(1.0f);
    // 5 frames are still inside the 1 s delay, so no move has begun. Completing has to start and
    // finish both moves and make both callbacks by itself.
    Frames(5);
    s.Kill(true);
    EXPECT_TRUE(Near(a.Position(), {1, 0, 0}));
    EXPECT_TRUE(Near(b.Position(), {2, 0, 0}));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Killing, ByTargetEndsEveryTweenOfThatObjectOnly) {
    engine::Transform& a = NewTransform();
    engine::Transform& b = NewTransform();
    tweens.MoveTo(a, {1, 0, 0}, 1.0f);
    tweens.ScaleTo(a, 2.0f, 1.0f);
    engine::TweenHandle onB = tweens.MoveTo(b, {1, 0, 0}, 1.0f);
    engine::TweenHandle mixed = tweens.CreateSequence()
                                    .Append(tweens.MoveTo(b, {0, 1, 0}, 1.0f))
                                    .Append(tweens.LocalMoveTo(a, {0, 0, 1}, 1.0f));
    float tied = 0;
    // This tween only writes a local variable; SetTarget is what lets a kill by object find it.
    tweens.Float(0, 1, 1.0f, [&](float v) { tied = v; }).SetTarget(a);

    EXPECT_TRUE(tweens.IsTweening(a));
    // The four are the move, the scale, the tied float and the mixed sequence, which counts once
    // although it holds two tweens.
    EXPECT_EQ(tweens.Kill(a, true), 4);
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_FLOAT_EQ(a.LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(tied, 1.0f);
    EXPECT_FALSE(mixed.IsActive()) << "a sequence holding one of its tweens goes too";
    EXPECT_TRUE(onB.IsActive());
}

TEST_F(Killing, HandlesStaySafeWhenStorageIsReused) {
    // Room for one tween forces the second call into the storage of the first, which is the
    // situation the test needs.
    tweens.SetCapacity(1, 1);
    engine::Tweener& first = tweens.DelayedCall(0.1f, [] {});
    engine::TweenHandle old = first;
    Frames(10);
    EXPECT_FALSE(old.IsActive());
    int fired = 0;
    engine::Tweener& second = tweens.DelayedCall(1.0f, [&] { ++fired; });
    ASSERT_EQ(&second, &first) << "the pooled storage is reused";
    EXPECT_FALSE(old.IsActive());
    // Completing the new tween would raise `fired` to 1, so a stale handle that reached it would
    // show.
    old.Kill(true);
    EXPECT_EQ(fired, 0) << "an old handle never reaches the new tween";
    EXPECT_TRUE(engine::TweenHandle(second).IsActive());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Killing, DestroyedTargetStopsQuietly) {
    engine::Transform& gone = NewTransform();
    engine::Transform& stays = NewTransform();
    int completions = 0, kills = 0;
    engine::Tweener& move =
        tweens.MoveTo(gone, {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] {
            ++kills;
        });
    engine::TweenHandle handle = move;
    engine::Promise<> done = move.AsPromise();
    engine::TweenHandle sequence = tweens.CreateSequence()
                                       .Append(tweens.MoveTo(gone, {0, 1, 0}, 0.5f))
                                       .Join(tweens.MoveTo(stays, {0, 0, 1}, 0.5f));
    Frames(10);
    // The target goes after 10 frames, in the middle of both the move and the sequence's first
    // step. The 50 frames after it complete 1 s, enough for the sequence to play out.
    scene.Destroy(gone.GetGameObject());
    Frames(50);
    EXPECT_FALSE(handle.IsActive());
    // Losing the target counts as a kill and not as a completion, yet the promise still resolves
    // so that waiting code goes on.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(done.IsResolved());
    EXPECT_FALSE(sequence.IsActive()) << "the sequence played out without its lost tween";
    // The joined tween has a living target, so it reaches its end although its neighbour in the
    // sequence was lost.
    EXPECT_TRUE(Near(stays.Position(), {0, 0, 1}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Killing, FromInsideItsOwnCallbacks) {
    float value = 0;
    int completions = 0;
    engine::Tweener& t = tweens.Float(0, 8, 1.0f, [&](float v) { value = v; });
    // The callback holds a handle by value and kills the tween that is calling it. With the
    // default out-quad ease the value passes 1 on the fourth frame, 8 * (1 - (56/60)^2) = 1.03,
    // and completing then writes 8.
    t.OnUpdate([&, h = engine::TweenHandle(t)] {
         if (value > 1.0f) h.Kill(true);
     }).OnComplete([&] { ++completions; });
    // A chain of delayed calls, each started by the one before.
    int chain = 0;
    // The second call is created while the service is running the first one's callback. It is due
    // about 0.25 s later, well within the 60 frames.
    tweens.DelayedCall(0.25f, [&] {
        ++chain;
        tweens.DelayedCall(0.25f, [&] { ++chain; });
    });
    Frames(60);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(chain, 2);
}

}  // namespace
