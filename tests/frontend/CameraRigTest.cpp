/*
 * Checks the camera rig that trails a moving target, and the rolling window of frame times. The
 * rig gets its target through Follow, or through SnapTo to skip the lag. Its pose is read
 * directly, or put on an engine camera with Apply and judged by where world points land on the
 * screen. Follow also carries the shake forward, so a shake needs further Follow calls to show and
 * to end.
 */
#include <gtest/gtest.h>

#include "../../frontend/model/CameraRig.h"
#include "../../frontend/model/FrameTimes.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Vector3;
using frontend::CameraRig;

TEST(CameraRig, FollowsWithALagThatCloses) {
    CameraRig rig;
    rig.SnapTo({0, 0, 0});
    rig.Follow({10, 0, 0}, 0.1f);
    EXPECT_GT(rig.Target().x, 0.0f);
    EXPECT_LT(rig.Target().x, 10.0f);
    for (int i = 0; i < 120; ++i) rig.Follow({10, 0, 0}, 1.0f / 60.0f);
    EXPECT_NEAR(rig.Target().x, 10.0f, 0.01f);
    // Two half steps close as much as one whole: the rate does not depend on the frame rate.
    CameraRig a, b;
    // Each step leaves a share of the gap. If 0.1 s leaves s, two such steps leave s times s, and
    // one step of 0.2 s must leave the same.
    a.Follow({1, 0, 0}, 0.2f);
    b.Follow({1, 0, 0}, 0.1f);
    b.Follow({1, 0, 0}, 0.1f);
    EXPECT_NEAR(a.Target().x, b.Target().x, 1e-5f);
}

TEST(CameraRig, PosesTheCameraAboveAndBehindLookingAtTheTarget) {
    engine::Scene scene;
    auto& camera = scene.CreateGameObject("MainCamera").AddComponent<engine::Camera>();
    CameraRig rig;
    rig.SnapTo({5, 1, 5});
    rig.Apply(camera);
    const Vector3 p = camera.GetTransform().Position();
    EXPECT_GT(p.y, 6.0f);
    EXPECT_LT(p.z, 5.0f);
    const Vector3 screen = camera.WorldToScreenPoint({5, 1, 5});
    EXPECT_NEAR(screen.x, camera.PixelSize().x * 0.5f, 0.5f);
    EXPECT_NEAR(screen.y, camera.PixelSize().y * 0.5f, 0.5f);
}

// At the window's 540 x 960 a monster one unit across near the hero is about 40 px or more,
// and the ground shown round the hero still reaches several units on each side.
TEST(CameraRig, FramesTheFightReadably) {
    engine::Scene scene;
    auto& camera = scene.CreateGameObject("MainCamera").AddComponent<engine::Camera>();
    camera.SetPixelSize({540, 960});
    CameraRig rig;
    rig.SnapTo({3, 0, 4});
    rig.Apply(camera);
    const struct { Vector3 at; } cases[] = {{{3, 0, 4}}, {{3, 0, 8}}, {{3, 0, 0}}, {{8, 0, 4}}};
    for (const auto& c : cases) {
        // Half a unit to either side of the point makes a body one unit wide.
        const Vector3 left = camera.WorldToScreenPoint(c.at - Vector3{0.5f, 0, 0});
        const Vector3 right = camera.WorldToScreenPoint(c.at + Vector3{0.5f, 0, 0});
        EXPECT_GE(right.x - left.x, 38.0f) << c.at.x << "," << c.at.z;
    }
    for (float side : {-5.5f, 5.5f}) {
        const Vector3 p = camera.WorldToScreenPoint({3 + side, 0, 4});
        EXPECT_GT(p.x, 0.0f);
        EXPECT_LT(p.x, 540.0f);
    }
    // The camera looks forward from behind, so more ground must fit ahead (8) than behind (5.5).
    for (float ahead : {-5.5f, 8.0f}) {
        const Vector3 p = camera.WorldToScreenPoint({3, 0, 4 + ahead});
        EXPECT_GT(p.y, 0.0f) << ahead;
        EXPECT_LT(p.y, 960.0f) << ahead;
    }
}

TEST(CameraRig, ShakeFadesOutAndCanBeSwitchedOff) {
    CameraRig rig;
    rig.SnapTo({});
    const Vector3 rest = rig.Position();
    rig.Shake(1.0f);
    rig.Follow({}, 0.05f);
    EXPECT_TRUE(rig.IsShaking());
    EXPECT_GT((rig.Position() - rest).Magnitude(), 0.0f);
    for (int i = 0; i < 60; ++i) rig.Follow({}, 1.0f / 60.0f);
    EXPECT_FALSE(rig.IsShaking());
    // Compared exactly: a finished shake may leave no offset behind, or the view would drift with
    // every hit.
    EXPECT_EQ(rig.Position(), rest);

    rig.SetShakeEnabled(false);
    rig.Shake(1.0f);
    rig.Follow({}, 0.05f);
    EXPECT_FALSE(rig.IsShaking());
    EXPECT_EQ(rig.Position(), rest);
}

TEST(FrameTimes, MedianOverARollingWindow) {
    frontend::FrameTimes times(4);
    // An empty window gives 0, so a caller may ask before the first frame is timed.
    EXPECT_EQ(times.Median(), 0.0);
    for (double v : {5.0, 1.0, 3.0}) times.Add(v);
    EXPECT_DOUBLE_EQ(times.Median(), 3.0);
    times.Add(7.0);
    // With an even count the median is the mean of the middle two: (3 + 5) / 2.
    EXPECT_DOUBLE_EQ(times.Median(), 4.0);  // 1 3 5 7
    times.Add(100.0);                       // replaces the oldest (5): 1 3 7 100
    EXPECT_EQ(times.Count(), 4);
    EXPECT_DOUBLE_EQ(times.Median(), 5.0);
}

TEST(FrameTimes, PercentileIsTheNearestRank) {
    frontend::FrameTimes times(200);
    EXPECT_EQ(times.Percentile(99), 0.0);
    // 1..100 ms once each: the 99th percentile is the 99th value; one spike lifts only the top.
    for (int v = 100; v >= 1; --v) times.Add(static_cast<double>(v));
    // The values went in from high to low, so ranks must come from a sorted order. Percentiles out
    // of range are held to the ends: 0 gives the first value and 150 the last.
    const struct {
        double p, expected;
    } cases[] = {{99, 99}, {50, 50}, {100, 100}, {0, 1}, {150, 100}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(times.Percentile(c.p), c.expected) << c.p;
    times.Add(1000.0);
    // There are 101 values now: 99% of that is 99.99, rounded up to rank 100, which still holds
    // 100 and not the spike.
    EXPECT_DOUBLE_EQ(times.Percentile(99), 100.0);
    EXPECT_DOUBLE_EQ(times.Percentile(100), 1000.0);
}

}  // namespace
