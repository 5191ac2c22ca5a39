/*
 * Places a target around a fixed camera, runs one frame and reads where the TargetPointer sits on
 * the screen and how it is turned. A visible target is marked at its projected point; for one out
 * of view the pointer is held 48 inside the screen edge. The last test checks the camera's
 * projection by itself.
 */
#include "battle/targeting/TargetPointer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

// A camera at the origin looking down +z onto a 1080 x 1920 screen, no canvas scaling.
class TargetPointerTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& cameraObject = scene.CreateGameObject("Camera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& target = scene.CreateGameObject("Target");
    battle::TargetPointer& pointer =
        scene.CreateGameObject("Pointer").AddComponent<battle::TargetPointer>();

    void SetUp() override {
        cameraObject.SetTag("MainCamera");
        pointer.Target = &target.GetTransform();
    }
    void Place(engine::Vector3 p) {
        target.GetTransform().SetPosition(p);
        // The pointer takes in the new position during a frame, so reading it before this would
        // give the old state.
        engine.RunFrame(1.0f / 60.0f);
    }
};

TEST_F(TargetPointerTest, SitsOnAVisibleTarget) {
    Place({0, 0, 10});
    EXPECT_TRUE(pointer.OnScreen());
    EXPECT_NEAR(pointer.Position().x, 540.0f, 1e-2f);
    EXPECT_NEAR(pointer.Position().y, 960.0f, 1e-2f);
    EXPECT_NEAR(pointer.Angle(), 0.0f, 1e-3f);
}

TEST_F(TargetPointerTest, PinsToTheEdgeAndTurnsTowardAnOffScreenTarget) {
    Place({100, 0, 10});  // far to the right
    EXPECT_FALSE(pointer.OnScreen());
    EXPECT_NEAR(pointer.Position().x, 1080.0f - 48.0f, 1e-2f);
    EXPECT_NEAR(pointer.Angle(), 0.0f, 1.0f) << "points right";
}

TEST_F(TargetPointerTest, ATargetBehindTheCameraPinsToTheBottomEdge) {
    // A plain perspective divide by the negative depth would swap left and right, and this target
    // at x -5 would show on the right half.
    Place({-5, 0, -10});
    EXPECT_FALSE(pointer.OnScreen());
    EXPECT_NEAR(pointer.Position().y, 48.0f, 1e-2f);
    EXPECT_LT(pointer.Position().x, 540.0f)
        << "the mirrored projection is undone: behind-left shows left";
}

TEST_F(TargetPointerTest, WorldToScreenProjectsThroughTheFieldOfView) {
    camera.SetFieldOfView(90.0f);
    // At 90 degrees half the view's height equals the depth, since tan 45 = 1, so 10 up at depth
    // 10 meets the top edge at 1920. The z that comes back is the depth.
    engine::Vector3 top =
        camera.WorldToScreenPoint({0, 10, 10});  // on the upper edge at 90 degrees
    EXPECT_NEAR(top.y, 1920.0f, 1e-2f);
    EXPECT_NEAR(top.z, 10.0f, 1e-5f);
}

}  // namespace
