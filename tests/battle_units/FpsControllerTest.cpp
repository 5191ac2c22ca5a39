#include <gtest/gtest.h>

#include "battle/units/FpsController.h"
#include "core/GlobalTimer.h"

namespace battle {
namespace {

class SettableFrames final : public core::IDeltaTimeSource {
  public:
    float DeltaTime() const override { return Seconds; }
    float Seconds = 1.0f / 32.0f;
};

class FpsControllerTest : public ::testing::Test {
  protected:
    FpsControllerTest() {
        // The clock raises its frame event only while someone counts seconds.
        _timer.OnSecondTick.AddCallback([] {});
    }
    void Frames(int count, float seconds) {
        _frames.Seconds = seconds;
        for (int i = 0; i < count; ++i) _timer.Tick();
    }

    SettableFrames _frames;
    core::GlobalTimer _timer{_frames};
    FpsController _fps{_timer, _frames};
};

TEST_F(FpsControllerTest, AverageIsZeroAndLowUntilTheFirstFullSecond) {
    _fps.Initialize();
    Frames(63, 1.0f / 64.0f);
    EXPECT_EQ(_fps.AverageFps(), 0);
    EXPECT_TRUE(_fps.IsLowFps());
    Frames(1, 1.0f / 64.0f);
    EXPECT_EQ(_fps.AverageFps(), 64);
    EXPECT_FALSE(_fps.IsLowFps());
}

TEST_F(FpsControllerTest, AverageIsTheIntegerMeanOfTheSecondsFrameRates) {
    struct Case {
        int FastFrames;  // at 64 fps, then 32 fps frames fill the second
        int Average;
        bool Low;
    };
    // 32 frames at 64 (half a second) + 16 at 32: (32*64 + 16*32) / 48 = 53
    for (const Case& c : {Case{0, 32, true}, Case{32, 53, false}, Case{64, 64, false}}) {
        FpsController fps(_timer, _frames);
        for (int i = 0; i < c.FastFrames; ++i) fps.Sample(1.0f / 64.0f);
        while (fps.AverageFps() == 0) fps.Sample(1.0f / 32.0f);
        EXPECT_EQ(fps.AverageFps(), c.Average) << c.FastFrames;
        EXPECT_EQ(fps.IsLowFps(), c.Low) << c.FastFrames;
    }
}

TEST_F(FpsControllerTest, EachSecondStartsAFreshAverageAndKeepsTheRemainder) {
    for (int i = 0; i < 32; ++i) _fps.Sample(1.0f / 32.0f);
    ASSERT_EQ(_fps.AverageFps(), 32);
    for (int i = 0; i < 63; ++i) _fps.Sample(1.0f / 64.0f);
    EXPECT_EQ(_fps.AverageFps(), 32);  // the second is not full yet
    _fps.Sample(1.0f / 64.0f);
    EXPECT_EQ(_fps.AverageFps(), 64);
}

TEST_F(FpsControllerTest, FramesWithoutTimeAreSkipped) {
    _fps.Initialize();
    Frames(10, 0.0f);  // time scale 0: no rate, no crash
    EXPECT_EQ(_fps.CurrentFps(), 0);
    Frames(64, 1.0f / 64.0f);
    EXPECT_EQ(_fps.AverageFps(), 64);
}

TEST_F(FpsControllerTest, InitializeTwiceSamplesEachFrameOnce) {
    _fps.Initialize();
    _fps.Initialize();
    Frames(32, 1.0f / 64.0f);  // counted twice, this would complete the second
    EXPECT_EQ(_fps.AverageFps(), 0);
}

}  // namespace
}  // namespace battle
