#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Vector3;

// Objects and their pose records are recycled through free lists: churn must never hand one
// record or block to two live objects, nor leave a reused one holding the old pose or parent.
TEST(PoseStorage, RecycledObjectsNeverShareOrInheritState) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& parent = scene.CreateGameObject("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    std::vector<engine::GameObject*> live;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 500; ++i) {
            engine::GameObject& go =
                scene.CreateGameObject("Item", i % 3 == 0 ? &parent.GetTransform() : nullptr);
            engine::Transform& t = go.GetTransform();
            EXPECT_EQ(t.LocalPosition(), Vector3::Zero());
            EXPECT_EQ(t.LocalScale(), Vector3::One());
            EXPECT_EQ(t.Parent(), i % 3 == 0 ? &parent.GetTransform() : nullptr);
            live.push_back(&go);
        }
        for (size_t i = 0; i < live.size(); ++i)
            live[i]->GetTransform().SetLocalPosition({static_cast<float>(i), 1, 2});
        for (size_t i = 0; i < live.size(); ++i)
            ASSERT_EQ(live[i]->GetTransform().LocalPosition(),
                      (Vector3{static_cast<float>(i), 1, 2}));
        // Every other object goes, so the next round reuses records in a scattered order.
        std::vector<engine::GameObject*> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            if (i % 2) {
                scene.Destroy(*live[i]);
            } else {
                kept.push_back(live[i]);
            }
        }
        engine.RunFrame(1.0f / 60.0f);
        live = kept;
    }
    for (engine::GameObject* go : live)
        if (go->GetTransform().Parent()) {
            EXPECT_EQ(go->GetTransform().Position().x, go->GetTransform().LocalPosition().x + 100);
        }
}

}  // namespace
