/*
 * Builds small object trees in an engine, copies or reparents them, and compares the results with
 * the sources. Copying goes through Instantiate, which clones components and then lets each one
 * redirect its references through a CloneMap, so links inside the tree move to the copy while
 * links to outside stay. Components without cloning support are dropped with a logged error. The
 * last test covers the transform arithmetic that placement relies on: world poses through parents,
 * and keeping them when a parent changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Points at another object's transform; the copy must point at the copy of that object.
class Pointer : public engine::ClonableComponent<Pointer> {
  public:
    Transform* target = nullptr;
    engine::Handle<GameObject> handle;
    int value = 0;
    int awakes = 0;

  protected:
    void Awake() override { ++awakes; }
    // Acts on the copy's fields, which start out equal to the source's. Remap gives the
    // counterpart of an object inside the copied tree and hands back others as they are; a
    // reference field left out here would keep pointing into the source.
    void RemapReferences(const engine::CloneMap& map) override {
        target = map.Remap(target);
        handle = map.Remap(handle);
    }
};

// Derives from Component directly, so it lacks the cloning that ClonableComponent supplies.
class NotCopyable : public engine::Component {};

TEST(Instantiate, DeepCopiesAHierarchyAndRemapsInnerReferences) {
    engine::Engine engine;
    auto& scene = engine.GetScene();
    GameObject& outside = scene.CreateGameObject("outside");
    GameObject& root = scene.CreateGameObject("root", &scene.AssetRoot().GetTransform());
    root.SetTag("Enemy");
    root.SetLayer(7);
    GameObject& muzzle = scene.CreateGameObject("muzzle", &root.GetTransform());
    muzzle.GetTransform().SetLocalPosition({0, 1, 2});
    auto& p = root.AddComponent<Pointer>();
    // One reference points into the tree and one out of it, so the same copy exercises both
    // results of Remap.
    p.target = &muzzle.GetTransform();
    p.handle = &outside;
    p.value = 42;
    EXPECT_EQ(p.awakes, 0) << "templates under the asset root stay inactive";

    GameObject& copy = scene.Instantiate(root, {10, 0, 0}, engine::Quaternion::Identity());
    auto* cp = copy.GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    Transform* copiedMuzzle = copy.GetTransform().GetChild(0);
    EXPECT_NE(copy.GetInstanceID(), root.GetInstanceID());
    EXPECT_EQ(cp->target, copiedMuzzle) << "inner reference follows the copy";
    EXPECT_EQ(cp->handle.Get(), &outside) << "outer reference is kept";
    EXPECT_EQ(cp->value, 42);
    // The template's counter was 0 when copied, so the 1 comes from the copy's own Awake once it
    // stood outside the inactive asset root.
    EXPECT_EQ(cp->awakes, 1);
    EXPECT_EQ(copy.GetTag(), "Enemy");
    EXPECT_EQ(copy.GetLayer(), 7);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    // The root's new position (10, 0, 0) plus the child's local (0, 1, 2); the identity rotation
    // adds nothing.
    EXPECT_EQ(copiedMuzzle->Position(), (engine::Vector3{10, 1, 2}));
    EXPECT_EQ(p.target, &muzzle.GetTransform()) << "the original is untouched";
}

TEST(Instantiate, ComponentsThatCannotCopyAreLeftOutWithAnError) {
    engine::Engine engine;
    auto& scene = engine.GetScene();
    GameObject& root = scene.CreateGameObject("root");
    root.AddComponent<NotCopyable>();
    engine::LogCapture log;
    // The missing component does not stop the copy: an object still comes back, just without it.
    GameObject& copy = scene.Instantiate(root);
    EXPECT_EQ(copy.GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be copied"));
}

TEST(Transform, WorldPoseThroughParentsAndReparenting) {
    engine::Engine engine;
    auto& scene = engine.GetScene();
    GameObject& parent = scene.CreateGameObject("p");
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = scene.CreateGameObject("c", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1});
    engine::Vector3 w = child.GetTransform().Position();
    EXPECT_NEAR(w.x, 3.0f, 1e-5f);  // +z rotated 90 degrees about y is +x, scaled by 2
    EXPECT_NEAR(w.z, 0.0f, 1e-5f);

    child.GetTransform().SetParent(nullptr);  // keeps the world pose
    engine::Vector3 after = child.GetTransform().Position();
    EXPECT_NEAR(after.x, 3.0f, 1e-5f);
    // The parent's scale of 2 has to move into the child's local scale, or the child would shrink
    // when detached.
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(scene.GetRootGameObjects().size(), 2u);

    // The child stands at (3, 0, 0), so the direction to the target is straight along +z.
    child.GetTransform().LookAt({3, 0, 5});
    engine::Vector3 f = child.GetTransform().Forward();
    EXPECT_NEAR(f.z, 1.0f, 1e-5f);
    // With parent now below child, the next call would make each the ancestor of the other. The
    // refusal leaves child as a root.
    parent.GetTransform().SetParent(&child.GetTransform());
    child.GetTransform().SetParent(&parent.GetTransform());  // would loop: refused
    EXPECT_EQ(child.GetTransform().Parent(), nullptr);
}

}  // namespace
