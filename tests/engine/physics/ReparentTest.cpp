#include "PhysicsTestScene.h"

namespace {

using physics_test::PhysicsTest;
using physics_test::Trace;

// A pooled volume is switched off, moved under another (turning) parent and switched on
// again, as a boss's skill zone is between two fights: it must meet what stands there.
TEST_F(PhysicsTest, AVolumeReparentedWhileOffMeetsWhatStandsAtItsNewPlace) {
    engine::GameObject& first = Object("first", {10, 0, 0});
    engine::GameObject& second = Object("second", {-10, 0, 5});
    second.GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto& zone = Sphere("zone", {0, 0, 0}, 1.0f);
    auto& hero = Sphere("hero", {10, 0, 1}, 0.5f);
    engine::Transform& t = zone.GetGameObject().GetTransform();
    t.SetParent(&first.GetTransform(), false);
    Frame();
    EXPECT_EQ(TakeTrace(), (Trace{"zone+hero", "hero+zone"}));

    zone.GetGameObject().SetActive(false);
    Frame();
    TakeTrace();
    t.SetParent(&second.GetTransform(), false);
    t.SetLocalPosition({0, 0, 2});  // turned with the parent: world (-8, 0, 5)
    MoveTo(hero, {-8, 0, 5.5f});
    zone.GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(TakeTrace(), (Trace{"zone+hero", "hero+zone"}));
    Frame();
    EXPECT_TRUE(TakeTrace().empty());
}

}  // namespace
