/*
 * Checks how a sequence lays its tweens and callbacks on one timeline and plays it, including
 * loops, refused entries and ownership. The fixture adds a trace: tweens and callbacks log a name
 * with the frame they ran on, and the tests compare the whole list, so order and timing are
 * checked together. Placement has to be finished before the sequence starts. A placed tween
 * belongs to its sequence, which sets its clock and ends it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tweener;
using tween_test::Near;

class Sequences : public tween_test::TweenFixture {
  protected:
    // A linear float tween that logs "<name>:start@<frame>" and "<name>:end@<frame>".
    Tweener& Logged(const std::string& name, float duration) {
        // The setter does nothing, as only the callbacks matter here. They capture `name` by value
        // because they run long after the argument is gone.
        return tweens.Float(0, 1, duration, [](float) {})
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Log(name + ":start"); })
            .OnComplete([this, name] { Log(name + ":end"); });
    }
    std::function<void()> LogCallback(const std::string& name) {
        return [this, name] { Log(name); };
    }
    // Frames count from `origin`: the first frame after it is frame 1.
    void Log(const std::string& what) {
        // The fixture raises `frame` after a frame has run, so a callback inside the first frame
        // still sees 0; adding 1 makes that frame 1.
        trace.push_back(what + "@" + std::to_string(frame + 1 - origin));
    }

    std::vector<std::string> trace;
    // Set to the current frame by a test that runs several cases, so that each case counts from 1
    // again.
    int origin = 0;
};

TEST_F(Sequences, LaysOutAppendJoinInsertIntervalAndCallbacks) {
    Sequence& s = tweens.CreateSequence();
    s.Append(Logged("a", 0.5f))    // 0    .. 0.5
        .Join(Logged("b", 0.25f))  // 0    .. 0.25
        .AppendInterval(0.25f)     // end at 0.75
        .AppendCallback(LogCallback("cb@0.75"))
        .Append(Logged("c", 0.5f))          // 0.75 .. 1.25
        .Insert(0.25f, Logged("d", 0.25f))  // 0.25 .. 0.5
        .InsertCallback(1.0f, LogCallback("cb@1"))
        .OnComplete(LogCallback("sequence:end"));
    // The append cursor decides the length: 0.5 + 0.25 + 0.5 = 1.25. The joined and inserted
    // tweens end earlier and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    Frames(80);
    // Times become frames at 60 per second: 0.25 s is frame 15 and 0.75 s is frame 45. Entries
    // that share a frame have a fixed order too, such as b ending before d starts on frame 15.
    const std::vector<std::string> expected = {
        "a:start@1",  "b:start@1",  "b:end@15", "d:start@15", "a:end@30",       "d:end@30",
        "cb@0.75@45", "c:start@45", "cb@1@60",  "c:end@75",   "sequence:end@75"};
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Sequences, LoopsReplayOrRunBackwards) {
    struct Case {
        LoopType type;
        float xAtThreeQuarters;
        float xAtEnd;
        std::vector<std::string> callbacks;  // forward passes only, on the frame they are due
    };
    // Restart crosses from pass one to pass two on frame 30, so "end" and the next "start" both
    // log there. Yoyo logs nothing on its way back. After 45 frames both types stand at 0.5, so
    // the position at the end tells them apart.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 1.0f, {"start@1", "end@30", "start@30", "end@60"}},
        {LoopType::Yoyo, 0.5f, 0.0f, {"start@1", "end@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        trace.clear();
        origin = frame;
        engine::Transform& t = NewTransform();
        engine::TweenHandle h = tweens.CreateSequence()
                                    .Append(tweens.MoveTo(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                                    .AppendCallback(LogCallback("end"))
                                    .InsertCallback(0.0f, LogCallback("start"))
                                    .SetLoops(2, c.type);
        Frames(45);
        EXPECT_TRUE(Near(t.Position(), {c.xAtThreeQuarters, 0, 0}));
        Frames(15);
        EXPECT_FALSE(h.IsActive());
        EXPECT_TRUE(Near(t.Position(), {c.xAtEnd, 0, 0}));
        EXPECT_EQ(trace, c.callbacks);
    }
}

TEST_F(Sequences, RefusesWhatCannotBePlacedAndLeavesItRunning) {
    engine::Transform& t = NewTransform();
    Tweener& started = tweens.Float(0, 1, 1.0f, [](float) {});
    // One frame is enough to make the first tween count as started. The tweens below are created
    // later, so they are refused for their own reasons.
    Frames(1);
    Sequence& other = tweens.CreateSequence();
    Tweener& placed = tweens.Float(0, 1, 2.0f, [](float) {});
    other.Append(placed);
    struct Case {
        const char* what;
        Tweener* tween;
    };
    const Case cases[] = {
        {"started", &started},
        {"speed-based", &tweens.MoveTo(t, {5, 0, 0}, 5.0f).SetSpeedBased()},
        {"endless", &tweens.Float(0, 1, 1.0f, [](float) {}).SetLoops(-1)},
        {"in another sequence", &placed},
    };
    Sequence& s = tweens.CreateSequence();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        s.Append(*c.tween);
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(s.EntryCount(), 0);
    }
    // Accepting itself would make the sequence contain itself without end.
    s.Append(s);
    EXPECT_EQ(s.EntryCount(), 0) << "not inside itself";

    // A refused tween stays with the service: 5 units at a speed of 5 take 1 s, exactly these 60
    // frames.
    Frames(60);
    EXPECT_TRUE(Near(t.Position(), {5, 0, 0})) << "the refused speed-based move ran on its own";
    warnings.clear();
    // `other` has been running for 1 s of its 2 s, so it is refused for having started, not for
    // having ended.
    other.Append(tweens.Float(0, 1, 1.0f, [](float) {}));
    EXPECT_EQ(warnings.size(), 1u) << "a sequence that has started is laid out for good";
}

TEST_F(Sequences, OwnsItsTweens) {
    engine::Transform& t = NewTransform();
    // Asks for real time, which placing the tween in a sequence overrides.
    Tweener& move = tweens.MoveTo(t, {1, 0, 0}, 1.0f).SetUpdate(true);
    engine::TweenHandle moveHandle = move;
    bool moveKilled = false;
    move.OnKill([&] { moveKilled = true; });
    engine::SequenceHandle s = tweens.CreateSequence().Append(move);
    EXPECT_EQ(tweens.ActiveCount(), 1) << "only the sequence runs at the top";

    engine.GetTime().SetTimeScale(0.0f);
    // Game time stands still, so a tween that kept its real-time setting would have moved by now.
    Frames(10);
    EXPECT_TRUE(Near(t.Position(), {0, 0, 0})) << "the sequence's game-time clock applies";
    // Ending one entry alone is refused with a warning; the sequence's own kill below ends it and
    // makes its kill callback.
    moveHandle.Kill();
    EXPECT_TRUE(moveHandle.IsActive()) << "killed only through its sequence";
    EXPECT_EQ(warnings.size(), 1u);
    s.Kill();
    EXPECT_FALSE(moveHandle.IsActive());
    EXPECT_TRUE(moveKilled);
}

}  // namespace
