#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

using engine::Quaternion;
using engine::Vector3;

struct ShapeCase {
    const char* name;
    // The box: size, world position, yaw in degrees, scale.
    Vector3 boxSize, boxPosition;
    float boxYaw;
    Vector3 boxScale;
    // The other volume: a sphere of this radius, or (radius 0) a second box of otherSize/yaw.
    Vector3 otherPosition;
    float sphereRadius;
    Vector3 otherSize;
    float otherYaw;
    bool overlaps;
};

class Shapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, OverlapAsTheGeometrySays) {
    const ShapeCase& c = GetParam();
    auto& box = Box("box", c.boxPosition, c.boxSize);
    box.GetTransform().SetRotation(Quaternion::Euler(0, c.boxYaw, 0));
    box.GetTransform().SetLocalScale(c.boxScale);
    engine::Collider* other;
    if (c.sphereRadius > 0) {
        other = &Sphere("other", c.otherPosition, c.sphereRadius);
    } else {
        other = &Box("other", c.otherPosition, c.otherSize);
        other->GetTransform().SetRotation(Quaternion::Euler(0, c.otherYaw, 0));
    }
    Frame();
    EXPECT_EQ(Physics().IsTouching(box, *other), c.overlaps);
}

const Vector3 kUnit{1, 1, 1};
const Vector3 kNone{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Physics, Shapes,
    ::testing::Values(
        // Sphere against an axis-aligned 2x2x2 box: faces, corner, height.
        ShapeCase{"SphereTouchesFace",
                  {2, 2, 2},
                  {0, 0, 0},
                  0,
                  kUnit,
                  {1.5f, 0, 0},
                  0.5f,
                  kNone,
                  0,
                  true},
        ShapeCase{"SphereShortOfFace",
                  {2, 2, 2},
                  {0, 0, 0},
                  0,
                  kUnit,
                  {1.6f, 0, 0},
                  0.5f,
                  kNone,
                  0,
                  false},
        // Bounding boxes overlap near the corner, the sphere does not reach it (distance 0.85).
        ShapeCase{"SphereNearCornerMisses",
                  {2, 2, 2},
                  {0, 0, 0},
                  0,
                  kUnit,
                  {1.6f, 0, 1.6f},
                  0.8f,
                  kNone,
                  0,
                  false},
        ShapeCase{"SphereAboveMisses",
                  {2, 2, 2},
                  {0, 0, 0},
                  0,
                  kUnit,
                  {0, 1.6f, 0},
                  0.5f,
                  kNone,
                  0,
                  false},
        ShapeCase{
            "SphereInsideBox", {4, 4, 4}, {3, 0, 3}, 0, kUnit, {3, 0, 3}, 0.1f, kNone, 0, true},
        // A long thin box turned 90 degrees now lies along z.
        ShapeCase{"YawedBoxMissesAlongX",
                  {6, 1, 1},
                  {0, 0, 0},
                  90,
                  kUnit,
                  {2.5f, 0, 0},
                  0.5f,
                  kNone,
                  0,
                  false},
        ShapeCase{"YawedBoxHitsAlongZ",
                  {6, 1, 1},
                  {0, 0, 0},
                  90,
                  kUnit,
                  {0, 0, 2.5f},
                  0.5f,
                  kNone,
                  0,
                  true},
        // Turned 45 degrees its corner is at 1.41: inside the bounds, outside the box.
        ShapeCase{"DiamondCornerGap",
                  {2, 2, 2},
                  {0, 0, 0},
                  45,
                  kUnit,
                  {1.1f, 0, 1.1f},
                  0.3f,
                  kNone,
                  0,
                  false},
        ShapeCase{
            "DiamondTip", {2, 2, 2}, {0, 0, 0}, 45, kUnit, {1.6f, 0, 0}, 0.3f, kNone, 0, true},
        // World scale applies to the box.
        ShapeCase{"ScaledBoxReaches",
                  {2, 2, 2},
                  {0, 0, 0},
                  0,
                  {3, 1, 1},
                  {3.4f, 0, 0},
                  0.5f,
                  kNone,
                  0,
                  true},
        // Box against box: separated only along one of the turned box's own axes.
        ShapeCase{
            "BoxesSideBySide", {2, 2, 2}, {0, 0, 0}, 0, kUnit, {1.9f, 0, 0}, 0, {2, 2, 2}, 0, true},
        ShapeCase{"BoxesApartInHeight",
                  {2, 2, 2},
                  {0, 0, 0},
                  0,
                  kUnit,
                  {0, 2.1f, 0},
                  0,
                  {2, 2, 2},
                  0,
                  false},
        ShapeCase{"DiamondBoxesCornerToCorner",
                  {2, 2, 2},
                  {0, 0, 0},
                  45,
                  kUnit,
                  {2.2f, 0, 2.2f},
                  0,
                  {2, 2, 2},
                  45,
                  false},
        ShapeCase{"DiamondAgainstSquareFace",
                  {2, 2, 2},
                  {0, 0, 0},
                  45,
                  kUnit,
                  {2.3f, 0, 0},
                  0,
                  {2, 2, 2},
                  0,
                  true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsTest, SphereTakesTheLargestWorldScaleAndItsCentreOffset) {
    engine::GameObject& parent = Object("parent", {10, 0, 0});
    parent.GetTransform().SetLocalScale({1, 3, 1});
    auto& sphere = Sphere("s", {0, 0, 0}, 0.5f);
    sphere.GetTransform().SetParent(&parent.GetTransform(), false);
    sphere.SetCenter({0, 0, 1});                         // world (10, 0, 1); radius 0.5 x 3 = 1.5
    auto& probe = Sphere("probe", {10, 0, 2.7f}, 0.1f);  // 1.7 away: out
    Frame();
    EXPECT_FALSE(Physics().IsTouching(sphere, probe));
    MoveTo(probe, {11.55f, 0, 1});  // 1.55 away along x: in, so the radius grew on x too
    Frame();
    EXPECT_TRUE(Physics().IsTouching(sphere, probe));
}

}  // namespace
}  // namespace physics_test
