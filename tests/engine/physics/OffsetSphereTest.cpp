#include "PhysicsTestScene.h"

namespace {

using physics_test::PhysicsTest;
using physics_test::Trace;

// A sphere whose centre is offset from its object (a body standing on the ground) turns and
// scales with the object, under a root and under a parent that only translates.
TEST_F(PhysicsTest, AnOffsetSphereFollowsItsObjectsTurnAndScale) {
    engine::GameObject& parent = Object("parent", {10, 0, 0});
    auto& body = Sphere("body", {0, 0, 0}, 0.5f);
    body.SetCenter({0, 0, 2});
    Sphere("probe", {12, 0, 0}, 0.5f);  // where the centre lands after the turn and the move
    Frame();
    EXPECT_TRUE(TakeTrace().empty());
    engine::Transform& t = body.GetGameObject().GetTransform();
    t.SetParent(&parent.GetTransform(), false);
    t.SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));  // +z turns to +x
    Frame();
    EXPECT_EQ(TakeTrace(), (Trace{"body+probe", "probe+body"}));
    t.SetLocalScale({2, 2, 2});  // the centre moves to x = 14, the radius doubles to 1
    Frame();
    EXPECT_EQ(TakeTrace(), (Trace{"body-probe", "probe-body"}));
}

}  // namespace
