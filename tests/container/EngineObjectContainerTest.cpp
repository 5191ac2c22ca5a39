/*
 * Checks a lookup from exact runtime type to scene object. Entries come from explicit binding or
 * from the scene contexts on top-level objects, which are read at construction and again at each
 * load notification until the container is disposed. The type of the pointer passed to the lookup
 * selects the entry, and a failed lookup sets that pointer to null.
 */
#include "container/EngineObjectContainer.h"

#include <gtest/gtest.h>

#include <vector>

#include "container/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace objects_test {

using olm::quillon::EngineObjectContainer;

// Usable as a component in its own right, so the base type and its derived types can be looked up
// separately.
class Window : public engine::Component {};
class ShopWindow final : public Window {};
class PauseWindow final : public Window {};

// The list is a public field, so a test can change what the context publishes between two loads.
class TestContext final : public olm::quillon::SceneContext {
  public:
    std::vector<engine::Object*> GetObjects() const override { return Objects; }
    std::vector<engine::Object*> Objects;
};

TEST(EngineObjectContainer, LooksUpTheExactRuntimeTypeOnly) {
    engine::Scene scene;
    engine::GameObject& ui = scene.CreateGameObject("UI");
    ShopWindow& shop = ui.AddComponent<ShopWindow>();
    Window& plain = ui.AddComponent<Window>();
    EngineObjectContainer objects(nullptr);
    objects.Bind(static_cast<Window*>(&shop));  // the static type does not matter
    // Binding null is accepted and leaves the earlier entry in place.
    objects.Bind(nullptr);

    ShopWindow* foundShop = nullptr;
    // Starts out non-null so that the failed lookup can be seen to reset it.
    Window* foundWindow = &plain;
    EXPECT_TRUE(objects.TryGetObject(foundShop));
    EXPECT_EQ(foundShop, &shop);
    // A ShopWindow is bound and derives from Window, yet a request for Window does not match it.
    EXPECT_FALSE(objects.TryGetObject(foundWindow));
    EXPECT_EQ(foundWindow, nullptr);

    objects.Bind(&plain);
    EXPECT_TRUE(objects.TryGetObject(foundWindow));
    EXPECT_EQ(foundWindow, &plain);
}

TEST(EngineObjectContainer, PublishesTopLevelSceneContextsOnEveryLoad) {
    engine::Scene scene;
    engine::GameObject& root = scene.CreateGameObject("EntryPoint");
    TestContext& context = root.AddComponent<TestContext>();
    engine::GameObject& ui = scene.CreateGameObject("UI");
    ShopWindow& shop = ui.AddComponent<ShopWindow>();
    PauseWindow& firstPause = ui.AddComponent<PauseWindow>();
    PauseWindow& secondPause = ui.AddComponent<PauseWindow>();
    // The null entry must be skipped without stopping the objects after it from being published.
    context.Objects = {&shop, nullptr, &firstPause, &secondPause};
    // A context below the top level is never examined.
    engine::GameObject& nested = scene.CreateGameObject("Nested", &root.GetTransform());
    TestContext& nestedContext = nested.AddComponent<TestContext>();
    // The only plain Window in this scene, so finding one would prove that the nested context had
    // been read.
    Window& hidden = nested.AddComponent<Window>();
    nestedContext.Objects = {&hidden};

    EngineObjectContainer objects(&scene);  // processes the current scene at once
    ShopWindow* foundShop = nullptr;
    PauseWindow* foundPause = nullptr;
    Window* foundWindow = nullptr;
    EXPECT_TRUE(objects.TryGetObject(foundShop));
    EXPECT_TRUE(objects.TryGetObject(foundPause));
    EXPECT_EQ(foundPause, &secondPause);  // a later object of the same type wins
    EXPECT_FALSE(objects.TryGetObject(foundWindow));

    scene.Destroy(shop);
    // Destruction takes effect at the end of the frame, so the frame is ended before the lookup.
    scene.EndFrame();
    EXPECT_FALSE(objects.TryGetObject(foundShop));  // never hands out a destroyed object
    // `secondPause` still exists but is no longer listed, so the next load must switch the entry
    // to `firstPause`.
    context.Objects = {&firstPause};
    scene.NotifyLoaded();
    EXPECT_TRUE(objects.TryGetObject(foundPause));
    EXPECT_EQ(foundPause, &firstPause);

    objects.Dispose();  // stops following loads
    context.Objects = {&secondPause};
    scene.NotifyLoaded();
    // Even `firstPause`, found just before, is gone: disposal drops the existing entries as well
    // as ignoring the new load.
    EXPECT_FALSE(objects.TryGetObject(foundPause));
}

}  // namespace objects_test
