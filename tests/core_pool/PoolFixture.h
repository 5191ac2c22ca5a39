#pragma once
// An engine whose scene is the singletons' current scene, and view templates to pool.
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectPool.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/scene/Handle.h"

namespace pool_test {

// A view that counts its activations, as a pooled monster or arrow view would see them.
class ViewStub : public engine::ClonableComponent<ViewStub> {
  public:
    int enables = 0;
    int disables = 0;

  protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class PoolFixture : public ::testing::Test {
  protected:
    // A template under the inactive asset root, with a non-unit scale to see it preserved.
    ViewStub& MakeTemplate(const std::string& name = "Arrow") {
        engine::GameObject& object =
            scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
        object.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        return object.AddComponent<ViewStub>();
    }
    core::ObjectPool& Pool() { return *core::ObjectPool::Instance(); }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // Quarter-second frames: below the engine's longest frame, and exact in binary.
    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) engine.RunFrame(0.25f);
    }
    static bool Gone(engine::Handle<engine::GameObject> object) { return object.Get() == nullptr; }

    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    core::SingletonBehaviourBase::SceneScope sceneScope{scene};
};

}  // namespace pool_test
