/*
 * Drives the timer by hand with a settable frame time and counts its frame, second and minute
 * events. A second is counted on the frame after the accumulated time reaches it, and that frame
 * adds no time, so at 0.5 s a cycle takes three frames. Minutes add up the spans carried by the
 * second ticks. The clock runs only while the second or minute event has a subscriber, which is
 * why each test subscribes for itself.
 */
#include "core/GlobalTimer.h"

#include <gtest/gtest.h>

#include "container/Container.h"

namespace {

class FakeDeltaTime : public core::IDeltaTimeSource {
  public:
    float DeltaTime() const override { return deltaTime; }
    float deltaTime = 0.5f;
};

class GlobalTimerTest : public ::testing::Test {
  protected:
    void Tick(int count) {
        for (int i = 0; i < count; ++i) timer.Tick();
    }
    // Kept apart from the other counters because a frame subscriber alone does not keep the timer
    // running.
    void CountFrames() {
        timer.OnEveryTick.AddCallback([this] { ++frames; });
    }
    void CountSeconds() {
        timer.OnSecondTick.AddCallback([this] { ++seconds; });
    }
    void CountMinutes() {
        timer.OnMinuteTick.AddCallback([this] { ++minutes; });
    }

    // Declared before the timer, which is built from it; members are initialised in declaration
    // order.
    FakeDeltaTime time;
    core::GlobalTimer timer{time};
    int frames = 0;
    int seconds = 0;
    int minutes = 0;
};

TEST_F(GlobalTimerTest, SecondTickFrameAddsNoTime) {
    CountFrames();
    CountSeconds();
    // At 0.5 s per frame: two frames fill the second, the third counts it and adds nothing.
    Tick(2);
    EXPECT_EQ(seconds, 0);
    Tick(1);
    EXPECT_EQ(seconds, 1);
    // Eight frames in total; seconds were counted on the third and sixth, and the ninth brings the
    // next.
    Tick(5);
    EXPECT_EQ(seconds, 2);
    Tick(1);
    EXPECT_EQ(seconds, 3);
    // The frame event fires on every frame, including those that add no time.
    EXPECT_EQ(frames, 9);
}

TEST_F(GlobalTimerTest, MinuteCountsOneSecondPerSecondTick) {
    CountSeconds();
    CountMinutes();
    // Three frames per counted second, for 59 seconds.
    Tick(3 * 59);
    EXPECT_EQ(seconds, 59);
    EXPECT_EQ(minutes, 0);
    Tick(3);
    EXPECT_EQ(seconds, 60);
    EXPECT_EQ(minutes, 1);
}

TEST_F(GlobalTimerTest, MinuteAddsTheWholeAccumulatedSpan) {
    CountSeconds();
    CountMinutes();
    // At 1.5 s per frame the second ticks carry 1.5, 2.0 and 1.0 s (4.5 s per five frames), so
    // the minute comes after 40 second ticks, not 60.
    time.deltaTime = 1.5f;
    // Thirteen rounds of five frames give 39 second ticks and 58.5 s.
    Tick(5 * 13);
    EXPECT_EQ(seconds, 39);
    EXPECT_EQ(minutes, 0);
    // One frame adds 1.5 s and the next counts it, bringing the minute's total to exactly 60 s.
    Tick(2);
    EXPECT_EQ(seconds, 40);
    EXPECT_EQ(minutes, 1);
}

TEST_F(GlobalTimerTest, MinuteSubscriberAloneKeepsTheClockRunning) {
    CountFrames();
    CountMinutes();
    // 60 seconds at three frames each, with nobody subscribed to the second event.
    Tick(180);
    EXPECT_EQ(frames, 180);
    EXPECT_EQ(minutes, 1);
}

TEST_F(GlobalTimerTest, OnlyEveryTickSubscribersRaiseNothingAndHoldTheClock) {
    CountFrames();
    const auto secondCounter = timer.OnSecondTick.AddCallback([this] { ++seconds; });
    Tick(1);  // half a second accumulated
    ASSERT_EQ(frames, 1);

    timer.OnSecondTick.RemoveCallback(secondCounter);
    Tick(10);
    EXPECT_EQ(frames, 1);

    // The half second was dropped: a full second must pass again before the first count.
    CountSeconds();
    // Had the half second survived, the first of these frames would complete a second and the next
    // would count it.
    Tick(2);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(seconds, 0);
    Tick(1);
    EXPECT_EQ(seconds, 1);
}

TEST_F(GlobalTimerTest, PauseFreezesAllEventsAndKeepsTheAccumulators) {
    CountFrames();
    CountSeconds();
    CountMinutes();
    Tick(3 * 59 + 1);  // 59 seconds counted, half a second toward the next
    ASSERT_EQ(seconds, 59);
    const int framesBefore = frames;

    timer.Pause();
    EXPECT_TRUE(timer.IsPaused());
    Tick(100);
    EXPECT_EQ(frames, framesBefore);
    EXPECT_EQ(seconds, 59);
    EXPECT_EQ(minutes, 0);

    timer.Unpause();
    EXPECT_FALSE(timer.IsPaused());
    // Fills the second using the half kept through the pause; the frame after it counts second 60
    // and the minute.
    Tick(1);
    EXPECT_EQ(seconds, 59);
    Tick(1);
    EXPECT_EQ(seconds, 60);
    EXPECT_EQ(minutes, 1);
}

TEST_F(GlobalTimerTest, ZeroFrameTimeDoesNotAdvance) {
    CountSeconds();
    time.deltaTime = 0.0f;
    Tick(1000);
    EXPECT_EQ(seconds, 0);
}

TEST(GlobalTimerWiringTest, ContainerBuildsOneTimerOnTheBoundTimeSource) {
    auto& container = olm::quillon::Container::Initialize(false);
    FakeDeltaTime time;
    // Bound before the timer is resolved, because building the timer needs a time source.
    container.BindInstance<core::IDeltaTimeSource>(&time);
    core::GlobalTimer* timer = container.Resolve<core::GlobalTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(container.Resolve<core::GlobalTimer>(), timer);

    int seconds = 0;
    timer->OnSecondTick.AddCallback([&] { ++seconds; });
    for (int i = 0; i < 3; ++i) timer->Tick();
    EXPECT_EQ(seconds, 1);
    // `time` is a local, so the container is disposed before it goes out of scope.
    container.Dispose();
}

}  // namespace
