/*
 * Checks a controller that makes one pool of fixed size per template and limits how many pools it
 * keeps. When the limit is reached, a new pool pushes out the oldest and its idle copies are
 * destroyed. Its pools share one holder with pools made directly through the extensions, which it
 * neither counts nor clears. It is called statically, so its records must also cope with one
 * engine ending and another being used.
 */
#include "core/ObjectPoolController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PoolFixture.h"
#include "core/ObjectPoolExtensions.h"

namespace pool_test {
namespace {

using core::ObjectPool;
using core::ObjectPoolController;
using engine::GameObject;
using engine::Handle;

class ObjectPoolControllerTest : public PoolFixture {
  protected:
    std::vector<ViewStub*> MakeTemplates(int count) {
        std::vector<ViewStub*> templates;
        for (int i = 0; i < count; ++i)
            templates.push_back(&MakeTemplate("View" + std::to_string(i)));
        return templates;
    }
};

TEST_F(ObjectPoolControllerTest, MakesAPoolOfThreeOncePerTemplate) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolController::CreatePool(prefab);
    ObjectPoolController::CreatePool(prefab);
    // The second call for the same template adds neither copies nor a pool.
    EXPECT_EQ(Pool().IdleCount(prefab), ObjectPoolController::InitialPoolSize);
    EXPECT_EQ(ObjectPoolController::PoolCount(), 1);
}

TEST_F(ObjectPoolControllerTest, The51stPoolRemovesTheOldestAndDestroysItsIdleCopies) {
    // One template more than the controller keeps pools for; the last is held back until the
    // buffer is full.
    std::vector<ViewStub*> templates = MakeTemplates(ObjectPoolController::PoolBufferSize + 1);
    for (int i = 0; i < ObjectPoolController::PoolBufferSize; ++i)
        ObjectPoolController::CreatePool(*templates[static_cast<size_t>(i)]);
    // The holder's first child belongs to the first pool made. A handle is used because the object
    // is about to be destroyed.
    Handle<GameObject> oldestIdle = &ObjectPool::Holder()->GetChild(0)->GetGameObject();
    ASSERT_TRUE(Pool().HasPool(*templates[0]));

    ObjectPoolController::CreatePool(*templates.back());
    // Destroyed copies disappear only when the frame ends.
    Frame();
    EXPECT_FALSE(Pool().HasPool(*templates[0]));
    EXPECT_TRUE(Gone(oldestIdle));
    EXPECT_TRUE(Pool().HasPool(*templates[1]));
    EXPECT_TRUE(Pool().HasPool(*templates.back()));
    EXPECT_EQ(ObjectPoolController::PoolCount(), ObjectPoolController::PoolBufferSize);
    // Had the removed pool's idle copies stayed, the holder would have InitialPoolSize more
    // children.
    EXPECT_EQ(ObjectPool::Holder()->ChildCount(),
              ObjectPoolController::PoolBufferSize * ObjectPoolController::InitialPoolSize);
}

TEST_F(ObjectPoolControllerTest, ClearRemovesItsPoolsOnly) {
    ViewStub& own = MakeTemplate("Own");
    ViewStub& other = MakeTemplate("Other");
    ObjectPoolController::CreatePool(own);
    // Made without the controller, so Clear must leave it alone.
    core::ObjectPoolExtensions::CreatePool(other, 1);
    // Takes one copy out of the pool, to show that Clear touches only the idle ones.
    ViewStub* out = core::ObjectPoolExtensions::Spawn(own, nullptr);

    ObjectPoolController::Clear(true);
    Frame();
    EXPECT_FALSE(Pool().HasPool(own));
    EXPECT_TRUE(Pool().HasPool(other));
    // The one remaining child is the idle copy of `other`.
    EXPECT_EQ(ObjectPool::Holder()->ChildCount(), 1) << "idle copies of its pool destroyed";
    EXPECT_EQ(ObjectPoolController::PoolCount(), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->GetGameObject().ActiveInHierarchy()) << "copies in use stay";

    ObjectPoolController::CreatePool(own);
    EXPECT_TRUE(Pool().HasPool(own)) << "forgotten ids can be pooled again";
}

TEST_F(ObjectPoolControllerTest, PoolsOfAnEarlierEngineDoNotCountTowardTheLimit) {
    {
        engine::Engine earlier;
        // Directs singletons to the earlier engine's scene for this block. Declared after the
        // engine, so it ends first.
        core::SingletonBehaviourBase::SceneScope scope(earlier.GetScene());
        GameObject& object = earlier.GetScene().CreateGameObject("Old");
        ObjectPoolController::CreatePool(object.AddComponent<ViewStub>());
    }
    // Exactly as many templates as the limit allows. If the earlier engine's pool still counted,
    // making the last one would push out the first.
    std::vector<ViewStub*> templates = MakeTemplates(ObjectPoolController::PoolBufferSize);
    for (ViewStub* prefab : templates) ObjectPoolController::CreatePool(*prefab);
    EXPECT_TRUE(Pool().HasPool(*templates[0]));
    EXPECT_EQ(ObjectPoolController::PoolCount(), ObjectPoolController::PoolBufferSize);
}

}  // namespace
}  // namespace pool_test
