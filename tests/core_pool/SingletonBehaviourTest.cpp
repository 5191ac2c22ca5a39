/*
 * Checks how a singleton component is found, created, made persistent and cleared. The fixture
 * runs an engine and makes its scene the current one, which is where Registry::Instance creates an
 * object when it has none. Registry counts its creation callback, which separates an instance that
 * was announced from one that was merely found. The instance belongs to the type and not to a
 * test, so each test counts on the previous engine having cleared it when it ended.
 */
#include "core/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

using engine::GameObject;
using engine::Handle;

class Registry : public core::SingletonBehaviour<Registry> {
  public:
    int created = 0;

  protected:
    void SingletonInstanceCreated() override { ++created; }
};

class SingletonBehaviourTest : public ::testing::Test {
  protected:
    // A persistent Registry on a new object; it wakes when activated.
    Registry& AddPersistent(const char* name) {
        GameObject& object = scene.CreateGameObject(name);
        // Inactive while the component is added, so that the persistent flag is already set when
        // the activation below wakes it.
        object.SetActive(false);
        Registry& registry = object.AddComponent<Registry>();
        registry.SetPersistent(true);
        object.SetActive(true);
        return registry;
    }

    // The order matters: the scene comes from the engine and the scope from the scene, and
    // destruction in reverse ends the scope before the engine.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    core::SingletonBehaviourBase::SceneScope sceneScope{scene};
};

TEST_F(SingletonBehaviourTest, FirstUseCreatesANamedInstanceOnce) {
    EXPECT_FALSE(Registry::HasInstance());
    Registry* instance = Registry::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject().GetName(), "_Registry");
    EXPECT_EQ(instance->created, 1);
    EXPECT_EQ(Registry::Instance(), instance);
    EXPECT_EQ(instance->created, 1);
    // Still one object after two calls, so the second call reused the first instance.
    EXPECT_EQ(scene.ObjectCount(), 1);
}

TEST_F(SingletonBehaviourTest, AnActiveObjectInTheSceneIsFoundNotCreated) {
    // The component sits on a child, so the search has to reach below the root objects.
    GameObject& root = scene.CreateGameObject("Systems");
    GameObject& child = scene.CreateGameObject("Registry", &root.GetTransform());
    Registry& placed = child.AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &placed);
    EXPECT_EQ(placed.created, 0) << "only a created instance is told";
    EXPECT_EQ(scene.ObjectCount(), 2);
}

TEST_F(SingletonBehaviourTest, FirstPersistentBecomesTheInstanceAndDuplicatesAreDestroyed) {
    Registry& first = AddPersistent("A");
    EXPECT_EQ(first.GetGameObject().GetName(), "_Persistent.Registry");
    EXPECT_TRUE(Registry::HasInstance());
    EXPECT_EQ(first.created, 1);

    // Held through a handle because the duplicate is destroyed during the next frame; a plain
    // reference would dangle, while the handle then reads null.
    Handle<GameObject> duplicate = &AddPersistent("B").GetGameObject();
    EXPECT_EQ(Registry::Instance(), &first);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(duplicate.Get(), nullptr);
    EXPECT_EQ(Registry::Instance(), &first) << "the duplicate's end leaves the instance";

    scene.Unload();
    EXPECT_EQ(Registry::Instance(), &first) << "it survives scene unloads";
}

TEST_F(SingletonBehaviourTest, DestroyingTheInstanceClearsIt) {
    Registry* instance = Registry::Instance();
    scene.DestroyImmediate(instance->GetGameObject());
    EXPECT_FALSE(Registry::HasInstance());
    Registry* next = Registry::Instance();
    ASSERT_NE(next, nullptr);
    // A count of 1 shows a new component that was told once, not the old one told again.
    EXPECT_EQ(next->created, 1);
}

TEST_F(SingletonBehaviourTest, AnInstanceDoesNotOutliveItsEngine) {
    {
        // The scope is declared after its engine and so ends first, which makes the fixture's
        // scene current again before the other engine goes.
        engine::Engine other;
        core::SingletonBehaviourBase::SceneScope scope(other.GetScene());
        ASSERT_NE(Registry::Instance(), nullptr);
    }
    EXPECT_FALSE(Registry::HasInstance());
    Registry* instance = Registry::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(&instance->GetScene(), &scene) << "made again in the scene current now";
}

TEST_F(SingletonBehaviourTest, WithoutACurrentSceneNothingIsCreated) {
    core::SingletonBehaviourBase::SetCurrentScene(nullptr);
    // Capturing begins before the call, so that the error Instance logs is caught.
    engine::LogCapture log;
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no current scene"));
    EXPECT_EQ(scene.ObjectCount(), 0);
}

}  // namespace
