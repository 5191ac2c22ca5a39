/*
 * Checks tweens whose third argument is a speed instead of a duration, and changes to a tween's
 * end value while it runs. Fixed targets give a duration that can be worked out in advance, while
 * moving ones are followed or aimed at again on each update. The walking component moves its
 * object before the tweens run, so a tween can see the target's position of the same frame. The
 * last test checks that values of the wrong type and a speed of 0 are reported without disturbing
 * a valid move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Ease;
using engine::Vector3;
using tween_test::kFrame;
using tween_test::Near;

// Moves its object at a constant velocity in Update, before the tweens run.
class Walker : public engine::Component {
  public:
    explicit Walker(Vector3 velocity) : _velocity(velocity) {}

  protected:
    void Update() override {
        // Scaled by the frame's game time, so a velocity of 1 moves the object 1/60 unit per test
        // frame.
        GetTransform().Translate(_velocity * GetScene().GetEngine().GetTime().DeltaTime());
    }

  private:
    Vector3 _velocity;
};

class SpeedBased : public tween_test::TweenFixture {
  protected:
    engine::Transform& NewWalker(Vector3 position, Vector3 velocity) {
        engine::Transform& t = NewTransform(position);
        t.GetGameObject().AddComponent<Walker>(velocity);
        return t;
    }
};

TEST_F(SpeedBased, DurationIsDistanceOverSpeed) {
    engine::Transform& t = NewTransform({1, 0, 0});
    engine::Tweener& move = tweens.MoveTo(t, {1, 6, 0}, 3.0f).SetSpeedBased();
    engine::TweenHandle handle = move;
    // The duration is read after one frame, once the tween has started and its distance is known:
    // 6 units at speed 3 take 2 s, or 120 frames.
    Frames(1);
    EXPECT_FLOAT_EQ(move.Duration(), 2.0f);
    Frames(118);
    EXPECT_TRUE(handle.IsActive());
    Frames(1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(Near(t.Position(), {1, 6, 0}));
}

TEST_F(SpeedBased, FollowCatchesAMovingTargetAtItsOwnSpeed) {
    engine::Transform& target = NewWalker({10, 0, 0}, {1, 0, 0});
    engine::Transform& mover = NewTransform();
    int completedAt = -1;
    // The callback runs inside the frame, before the fixture counts it, hence the added 1.
    tweens.Follow(mover, target, 5.0f).OnComplete([&] { completedAt = frame + 1; });

    std::vector<float> steps;
    Vector3 last = mover.Position();
    // The limit of 400 frames ends the loop if the mover never arrives; `completedAt` then stays
    // -1 and the check below fails.
    while (completedAt < 0 && frame < 400) {
        Frames(1);
        steps.push_back(Vector3::Distance(last, mover.Position()));
        last = mover.Position();
    }
    // Closing speed 5 - 1 over 10 units: 2.5 s.
    EXPECT_NEAR(completedAt, 150, 1);
    EXPECT_TRUE(Near(mover.Position(), target.Position()));
    steps.pop_back();  // the arriving step may be short
    for (float step : steps) EXPECT_NEAR(step, 5.0f * kFrame, 1e-4f);
}

TEST_F(SpeedBased, ReAimedEveryUpdateWithGrowingSpeed) {
    // The pattern of a pickup flying to the hero: re-aim at the hero and speed up every update.
    engine::Transform& hero = NewWalker({0, 0, 6}, {0, 0, -1});
    engine::Transform& gem = NewTransform();
    float speed = 5.0f;
    bool arrived = false;
    engine::Tweener& fly = tweens.MoveTo(gem, hero.Position(), speed)
                               .SetSpeedBased()
                               .SetEase(Ease::OutCubic)
                               .OnComplete([&] { arrived = true; });
    // The handle is captured instead of the reference, and Get() is tested for null because the
    // tween may be gone. Each update sets the new speed and then the hero's present position as
    // the end.
    fly.OnUpdate([&, handle = engine::TweenerHandle(fly)] {
        speed += 0.01f;
        if (engine::Tweener* t = handle.Get()) t->SetSpeed(speed).ChangeEndValue(hero.Position());
    });
    Frames(1);
    // Out-cubic starts at three times the linear rate.
    EXPECT_NEAR(gem.Position().z, 3.0f * 5.0f * kFrame, 0.01f);
    int frames = 1;
    while (!arrived && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(arrived);
    // At a steady 5 units per second against a hero approaching at 1, the 6 units would take 1 s,
    // or 60 frames. Fewer frames show that the extra speed counts.
    EXPECT_LT(frames, 60) << "it closes in faster than 5 units per second";
    // The gem aims at the position read in its previous update, and the hero has since walked up
    // to 1/60 unit.
    EXPECT_LT(Vector3::Distance(gem.Position(), hero.Position()), 1.0f * kFrame + 1e-4f)
        << "at most the hero's last step behind";
}

TEST_F(SpeedBased, ChangeEndValueOfATimedTweenKeepsItsClock) {
    engine::Transform& t = NewTransform();
    engine::Tweener& move = tweens.MoveTo(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    engine::TweenHandle handle = move;
    Frames(30);
    EXPECT_TRUE(Near(t.Position(), {5, 0, 0}));
    // Only the end changes; start and elapsed time stay. After 45 frames the move is at 0.75 of
    // the way from 0 to 20, which is 15.
    move.ChangeEndValue(Vector3{20, 0, 0});
    Frames(15);
    EXPECT_TRUE(Near(t.Position(), {15, 0, 0}))
        << "three quarters of the way from the start to the new end";
    Frames(15);
    EXPECT_FALSE(handle.IsActive()) << "still ends after 1 s";
    EXPECT_TRUE(Near(t.Position(), {20, 0, 0}));
}

TEST_F(SpeedBased, MisuseIsReportedAndIgnored) {
    engine::Transform& t = NewTransform();
    engine::Tweener& move = tweens.MoveTo(t, {1, 0, 0}, 1.0f);
    // The tween moves a Vector3, so a float end and a colour start do not fit; each gives one
    // warning and changes nothing.
    move.ChangeEndValue(3.0f);
    move.From(engine::Color::White());
    EXPECT_EQ(warnings.size(), 2u);
    // Distance over a speed of 0 gives no usable duration; the warning has to be there after one
    // frame.
    tweens.MoveTo(NewTransform(), {1, 0, 0}, 0.0f).SetSpeedBased();
    Frames(1);
    EXPECT_EQ(warnings.size(), 3u) << "a speed of 0";
    Frames(60);
    EXPECT_TRUE(Near(t.Position(), {1, 0, 0})) << "the move itself was untouched";
}

}  // namespace
