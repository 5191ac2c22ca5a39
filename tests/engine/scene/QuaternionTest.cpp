#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// LookRotation must send +z to the direction and keep the right axis level (no roll), both on
// the fast world-up path and on the general one.
TEST(Quaternion, LookRotationAimsForwardWithoutRoll) {
    const Vector3 directions[] = {{0, 0, 1},     {1, 0, 0},      {0, 0, -1},     {-1, 0, 0},
                                  {3, 1, -2},    {-2, -5, 1},    {0.001f, 1, 0}, {1, 0, -1e-7f},
                                  {-4, 0.2f, 3}, {0.05f, 0, -3}, {2e5f, 0, 7}};
    const Vector3 ups[] = {Vector3::Up(),
                           Vector3{0, 1, 1e-6f}};  // the second takes the general path
    for (Vector3 up : ups) {
        for (Vector3 d : directions) {
            Quaternion q = Quaternion::LookRotation(d, up);
            Vector3 f = q * Vector3::Forward();
            Vector3 n = d.Normalized();
            EXPECT_NEAR(f.x, n.x, 1e-4f);
            EXPECT_NEAR(f.y, n.y, 1e-4f);
            EXPECT_NEAR(f.z, n.z, 1e-4f);
            if (Vector3{n.x, 0, n.z}.Magnitude() > 1e-2f) {
                EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-4f) << "rolled";
                EXPECT_GT((q * Vector3::Up()).y, 0.0f) << "upside down";
            }
        }
    }
}

}  // namespace
