#include <gtest/gtest.h>

#include <cmath>

#include "../../frontend/model/EdgeMarkers.h"

namespace {

using engine::Vector3;
using frontend::EdgeMarkers;

// A 540 x 960 screen, the hero in the middle, arrows 20 px in.
EdgeMarkers Screen() {
    EdgeMarkers m;
    m.Begin({540, 960}, {270, 480}, 20);
    return m;
}

TEST(EdgeMarkers, OffScreenMonstersInReachGetAnArrowOnTheEdgeTowardThem) {
    const struct {
        Vector3 point;
        float distance;
        int count;
        float x, y;  // where the arrow sits
    } cases[] = {
        {{1000, 480, 1}, 8, 1, 520, 480},  // to the right
        {{270, -500, 1}, 8, 1, 270, 20},   // below
        {{270, 5000, 1}, 8, 1, 270, 940},  // above
        {{300, 500, 1}, 8, 0, 0, 0},       // on screen: no arrow
        {{1000, 480, 1}, 30, 0, 0, 0},     // out of reach
        {{270, 2000, -1}, 8, 1, 270, 20},  // behind the camera: mirrored back
    };
    for (const auto& c : cases) {
        EdgeMarkers m = Screen();
        m.Offer(c.point, c.distance, 16);
        ASSERT_EQ(m.Count(), c.count) << c.point.x << "," << c.point.y;
        if (c.count == 0) continue;
        EXPECT_NEAR(m.Get(0).at.x, c.x, 0.5f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(m.Get(0).at.y, c.y, 0.5f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(m.Get(0).closeness, 0.5f, 1e-4f);
    }
}

// A crowd from one side is one arrow (the nearest); other sides get their own.
TEST(EdgeMarkers, OneArrowASectorForTheNearest) {
    EdgeMarkers m = Screen();
    for (int i = 0; i < 200; ++i)
        m.Offer({2000, 480 + static_cast<float>(i % 5), 1}, 15.0f - 0.01f * static_cast<float>(i),
                16);
    m.Offer({-2000, 480, 1}, 12, 16);
    ASSERT_EQ(m.Count(), 2);
    float nearest = 0;
    for (int i = 0; i < m.Count(); ++i)
        if (m.Get(i).at.x > 270) nearest = m.Get(i).closeness;
    EXPECT_NEAR(nearest, 1.0f - (15.0f - 0.01f * 199) / 16.0f, 1e-4f);
    m.Begin({540, 960}, {270, 480}, 20);
    EXPECT_EQ(m.Count(), 0) << "a new frame starts empty";
}

}  // namespace
