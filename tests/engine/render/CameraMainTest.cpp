// Camera::Main finds the enabled, active camera tagged "MainCamera", and answers null at once
// when no camera is alive; copies made by Instantiate count as cameras of their own.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Camera;
using engine::GameObject;

// One row per way a camera can fail to count. The rows differ from the first in a single flag, so
// a failure points at the one condition that was ignored.
struct Case {
    const char* name;
    bool tagged, enabled, active;
    bool found;
};

TEST(CameraMain, FindsOnlyAnEnabledActiveTaggedCamera) {
    const Case cases[] = {
        {"tagged, enabled, active", true, true, true, true},
        {"untagged", false, true, true, false},
        {"disabled", true, false, true, false},
        {"inactive object", true, true, false, false},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps the camera of an earlier row from being found by a later
        // one.
        engine::Engine engine;
        engine::Scene& scene = engine.GetScene();
        // The camera sits on a child of the holder, so switching the holder off makes it inactive
        // through its parent alone.
        GameObject& holder = scene.CreateGameObject("holder");
        GameObject& object = scene.CreateGameObject("camera", &holder.GetTransform());
        Camera& camera = object.AddComponent<Camera>();
        if (c.tagged) object.SetTag("MainCamera");
        camera.SetEnabled(c.enabled);
        holder.SetActive(c.active);
        EXPECT_EQ(Camera::Main(scene), c.found ? &camera : nullptr) << c.name;
        // The handle starts empty, so this overload has to search too and must agree with the
        // plain one.
        engine::Handle<Camera> cached;
        EXPECT_EQ(Camera::Main(scene, cached), c.found ? &camera : nullptr) << c.name;
    }
}

TEST(CameraMain, ACopyOutlivingItsOriginalIsStillFound) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    EXPECT_EQ(Camera::Main(scene), nullptr);
    GameObject& original = scene.CreateGameObject("camera");
    original.SetTag("MainCamera");
    original.AddComponent<Camera>();
    // Only the original was tagged by hand, so finding the copy proves that Instantiate carried
    // the tag over.
    GameObject& copy = scene.Instantiate(original);
    scene.DestroyImmediate(original);
    Camera* found = Camera::Main(scene);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->GetGameObject(), &copy);
    scene.DestroyImmediate(copy);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

}  // namespace
