/*
 * Checks the easing functions alone, without a service or frames: first the end points and
 * clamping of each listed curve, then single values worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// Written out by hand, so a new curve is covered by the end point test only after it is added
// here.
constexpr Ease kAll[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,
                         Ease::OutQuart, Ease::InOutQuart};

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // Out-curves mirror in-curves: out-cubic at 0.1 is 1 - 0.9^3 = 0.271. In-out curves are
    // checked off the middle, where the halves differ: in-out-quad gives 2 * 0.25^2 = 0.125 at
    // 0.25 and 1 - 2 * 0.25^2 = 0.875 at 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::OutCubic, 0.1f, 0.271f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuart, 0.75f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ease " << static_cast<int>(c.ease) << " at " << c.progress);
        EXPECT_NEAR(EvaluateEase(c.ease, c.progress), c.expected, 1e-6f);
    }
}

}  // namespace
