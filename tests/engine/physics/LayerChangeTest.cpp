#include "PhysicsTestScene.h"

namespace {

using physics_test::PhysicsTest;
using physics_test::Trace;

// The world keeps its own copy of each object's layer: moving an object to another layer
// after its collider registered must still change what it pairs with.
TEST_F(PhysicsTest, ALayerChangeAfterRegistrationTakesEffect) {
    Physics().SetLayerCollision(3, 4, false);
    auto& a = Sphere("a", {0, 0, 0}, 1.0f);
    auto& b = Sphere("b", {0.5f, 0, 0}, 1.0f);
    a.GetGameObject().SetLayer(3);
    b.GetGameObject().SetLayer(4);
    Frame();
    EXPECT_TRUE(TakeTrace().empty()) << "layers 3 and 4 do not meet";
    b.GetGameObject().SetLayer(5);
    Frame();
    EXPECT_EQ(TakeTrace(), (Trace{"a+b", "b+a"}));
}

}  // namespace
