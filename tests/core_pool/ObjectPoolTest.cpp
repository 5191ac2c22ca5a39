/*
 * Follows pooled copies from idle, where they are inactive children of a holder, to spawned under
 * a parent with a local pose, and back. The pool tracks the copies it hands out: recycling a
 * tracked copy queues it again, while an untracked one is destroyed. Destruction takes effect at
 * the end of a frame, so tests advance frames before checking, and they watch objects that may
 * vanish through handles rather than pointers. Delayed recycling follows real time, and recycling
 * never creates the pool itself.
 */
#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/math/Mathf.h"

namespace pool_test {
namespace {

using core::ObjectPool;
using core::ObjectPoolExtensions;
using engine::GameObject;
using engine::Handle;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares with a tolerance, since positions that pass through rotation and scale pick up small
// rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ObjectPoolTest : public PoolFixture {};

TEST_F(ObjectPoolTest, CreatePoolMakesInactiveCopiesUnderTheHolder) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 3);

    Transform& holder = *ObjectPool::Holder();
    EXPECT_EQ(holder.GetGameObject().GetName(), "_ObjectPool");
    EXPECT_EQ(holder.Parent(), nullptr);
    EXPECT_EQ(holder.LocalScale(), Vector3::One());
    ASSERT_EQ(holder.ChildCount(), 3);
    for (Transform* copy : holder.Children()) {
        EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
        // No enable was counted, although the template is active: the copies are made without ever
        // being switched on.
        EXPECT_EQ(copy->GetComponent<ViewStub>()->enables, 0) << "idle copies do not wake";
    }
    EXPECT_TRUE(prefab.GetGameObject().ActiveSelf()) << "the template's flag is restored";
    EXPECT_EQ(Pool().IdleCount(prefab), 3);

    ObjectPoolExtensions::CreatePool(prefab, 5);
    // The requested size of 5 is ignored because the template already has a pool; it is not topped
    // up.
    EXPECT_EQ(Pool().IdleCount(prefab), 3) << "a second create leaves the pool as it is";
}

TEST_F(ObjectPoolTest, SpawnRecycleRoundTripKeepsLocalScaleAndSetsLocalPose) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 1);
    GameObject& parent = scene.CreateGameObject("Level");
    // Offset, turned and scaled, so that a mix-up between local and world pose shows in the
    // numbers.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Remembered so that each trip can be checked to reuse this same copy.
    Transform* idle = ObjectPool::Holder()->GetChild(0);
    Quaternion localRotation = Quaternion::Euler(0, 45, 0);

    // The one copy makes several trips through a scaled parent: it must not grow each time.
    for (int trip = 0; trip < 3; ++trip) {
        ViewStub* view =
            ObjectPoolExtensions::Spawn(prefab, &parent.GetTransform(), {1, 0, 0}, localRotation);
        ASSERT_NE(view, nullptr);
        Transform& t = view->GetTransform();
        EXPECT_EQ(&t, idle) << "the idle copy is reused";
        EXPECT_EQ(t.Parent(), &parent.GetTransform());
        EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(view->enables, trip + 1);
        // Local scale stays 0.5 under a parent of scale 2. Keeping the world size instead would
        // change it at every move: going back to the holder, whose scale is 1, would turn 0.5 into
        // 1.
        ExpectNear(t.LocalScale(), {0.5f, 0.5f, 0.5f});
        ExpectNear(t.LocalPosition(), {1, 0, 0});
        EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), localRotation), 0.0f, 0.01f);
        // The local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 0, -2) and
        // moved by (10, 0, 0).
        ExpectNear(t.Position(), {10, 0, -2});  // local to the parent: rotated and scaled
        EXPECT_TRUE(Pool().IsSpawned(*view));
        EXPECT_EQ(Pool().IdleCount(prefab), 0);

        ObjectPoolExtensions::Recycle(view);
        EXPECT_FALSE(Pool().IsSpawned(*view));
        EXPECT_EQ(t.Parent(), ObjectPool::Holder());
        EXPECT_FALSE(view->GetGameObject().ActiveSelf());
        // One disable per trip, matching the single enable, so a round trip toggles the copy
        // exactly once each way.
        EXPECT_EQ(view->disables, trip + 1);
        ExpectNear(t.LocalScale(), {0.5f, 0.5f, 0.5f});
        EXPECT_EQ(Pool().IdleCount(prefab), 1);
    }
}

TEST_F(ObjectPoolTest, IdleCopiesAreHandedOutOldestFirst) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 2);
    Transform* first = ObjectPool::Holder()->GetChild(0);
    Transform* second = ObjectPool::Holder()->GetChild(1);
    ViewStub* a = ObjectPoolExtensions::Spawn(prefab, nullptr);
    // The queue goes from [first, second] to [second] on spawning, then to [second, first] on
    // recycling, so `second` is handed out next.
    ObjectPoolExtensions::Recycle(a);
    EXPECT_EQ(&a->GetTransform(), first);
    EXPECT_EQ(&ObjectPoolExtensions::Spawn(prefab, nullptr)->GetTransform(), second);
    EXPECT_EQ(&ObjectPoolExtensions::Spawn(prefab, nullptr)->GetTransform(), first);
}

TEST_F(ObjectPoolTest, AnEmptyPoolGrowsWithNewTrackedCopies) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 1);
    ViewStub* first = ObjectPoolExtensions::Spawn(prefab, nullptr);
    // The only copy is already out, so this call has to make a new one, and it must get the
    // requested pose as well.
    ViewStub* second = ObjectPoolExtensions::Spawn(prefab, nullptr, {0, 0, 3});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->GetGameObject().ActiveInHierarchy());
    ExpectNear(second->GetTransform().LocalPosition(), {0, 0, 3});
    ObjectPoolExtensions::Recycle(first);
    ObjectPoolExtensions::Recycle(second);
    // The pool was made with one copy and now holds both.
    EXPECT_EQ(Pool().IdleCount(prefab), 2) << "the new copy joined the pool";
}

TEST_F(ObjectPoolTest, SpawnWithoutAPoolGivesACopyThatRecycleDestroys) {
    ViewStub& prefab = MakeTemplate();
    GameObject& parent = scene.CreateGameObject("List");
    ViewStub* view = ObjectPoolExtensions::Spawn(prefab, &parent.GetTransform(), {0, 2, 0});
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view, &prefab);
    EXPECT_EQ(view->GetTransform().Parent(), &parent.GetTransform());
    ExpectNear(view->GetTransform().LocalPosition(), {0, 2, 0});
    // Without a pool the copy is not tracked, which is why Recycle destroys it instead of queueing
    // it.
    EXPECT_FALSE(Pool().IsSpawned(*view));

    // Taken before recycling, since `view` may not be used once the copy is gone.
    Handle<GameObject> copy = &view->GetGameObject();
    ObjectPoolExtensions::Recycle(view);
    Frame();
    EXPECT_TRUE(Gone(copy));
    EXPECT_FALSE(Pool().HasPool(prefab));
    // The template still has its parent: neither the spawn nor the recycle moved it.
    EXPECT_NE(prefab.GetGameObject().GetTransform().Parent(), nullptr) << "template untouched";
}

TEST_F(ObjectPoolTest, ACopyDestroyedWhileIdleIsSkipped) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 2);
    Handle<GameObject> destroyed = &ObjectPool::Holder()->GetChild(0)->GetGameObject();
    // Destroys the copy at the front of the queue, behind the pool's back.
    scene.Destroy(*destroyed.Get());
    Frame();
    ASSERT_TRUE(Gone(destroyed));

    ViewStub* view = ObjectPoolExtensions::Spawn(prefab, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Pool().IsSpawned(*view));
    // The dead entry is dropped and a fresh copy takes its place, rather than the second idle one.
    // One therefore still waits, and recycling brings the count to two.
    EXPECT_EQ(Pool().IdleCount(prefab), 1) << "the live idle copy still waits";
    ObjectPoolExtensions::Recycle(view);
    EXPECT_EQ(Pool().IdleCount(prefab), 2);
}

TEST_F(ObjectPoolTest, ACopyBeingDestroyedIsNotHandedOut) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 1);
    GameObject& idle = ObjectPool::Holder()->GetChild(0)->GetGameObject();
    scene.Destroy(idle);  // still there until the frame ends
    ViewStub* view = ObjectPoolExtensions::Spawn(prefab, nullptr);
    ASSERT_NE(view, nullptr);
    // The pool is not left empty-handed: the caller gets another copy although the only idle one
    // is on its way out. Comparing addresses works because `idle` exists until the frame ends.
    EXPECT_NE(&view->GetGameObject(), &idle);
}

TEST_F(ObjectPoolTest, RecyclingTwiceOrRecyclingAnIdleCopyChangesNothing) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 2);
    ViewStub* view = ObjectPoolExtensions::Spawn(prefab, nullptr);
    ObjectPoolExtensions::Recycle(view);
    ObjectPoolExtensions::Recycle(view);
    // By now the copy is idle, so the delayed request must also come to nothing when its time is
    // up.
    ObjectPoolExtensions::Recycle(view, 0.5f);
    RunSeconds(1.0f);
    EXPECT_EQ(Pool().IdleCount(prefab), 2) << "no copy is queued twice";
    // Were one copy queued twice, these two spawns would return the same object.
    EXPECT_NE(ObjectPoolExtensions::Spawn(prefab, nullptr),
              ObjectPoolExtensions::Spawn(prefab, nullptr));
    // Only the first recycle switched the copy off; the repeats did not reach it.
    EXPECT_EQ(view->disables, 1);
}

TEST_F(ObjectPoolTest, RecycleWithDelayRunsOnRealTimeWhileTheGameIsPaused) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 1);
    ViewStub* view = ObjectPoolExtensions::Spawn(prefab, nullptr);
    // Stops game time, so a delay measured in game time would never end.
    engine.GetTime().SetTimeScale(0.0f);

    ObjectPoolExtensions::Recycle(view, 1.0f);
    // The checks at 0.75 s and 1.25 s lie a quarter second either side of the delay, so the result
    // does not hang on the exact frame length.
    RunSeconds(0.75f);
    EXPECT_TRUE(Pool().IsSpawned(*view)) << "0.75 real seconds in";
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(Pool().IsSpawned(*view)) << "1.25 real seconds in";
    EXPECT_EQ(view->GetTransform().Parent(), ObjectPool::Holder());
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(ObjectPoolTest, DelayedRecycleOfAnUntrackedCopyDestroysItLater) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab,
                                     0);  // makes the pool singleton, not this pool's copies
    // Created directly in the scene, so the pool has no record of it.
    GameObject& loose = scene.CreateGameObject("Effect");
    auto& view = loose.AddComponent<ViewStub>();
    Handle<GameObject> handle = &loose;
    ObjectPoolExtensions::Recycle(&view, 1.0f);
    RunSeconds(0.75f);
    // The object survives until the delay has passed; being untracked does not cause it to be
    // destroyed early.
    EXPECT_FALSE(Gone(handle));
    RunSeconds(0.5f);
    EXPECT_TRUE(Gone(handle));
}

TEST_F(ObjectPoolTest, ADelayedRecycleOfACopyDestroyedMeanwhileIsDropped) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 1);
    ViewStub* view = ObjectPoolExtensions::Spawn(prefab, nullptr);
    ObjectPoolExtensions::Recycle(view, 0.5f);
    // The copy goes away before its delay is over, so the pending recycle must notice and queue
    // nothing.
    scene.Destroy(view->GetGameObject());
    RunSeconds(1.0f);
    EXPECT_EQ(Pool().IdleCount(prefab), 0);
}

TEST_F(ObjectPoolTest, RemovePoolDestroysIdleCopiesAndLaterRecyclesDestroyTheRest) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 2);
    // Left in use while its pool is removed, so that both kinds of copy are covered.
    ViewStub* out = ObjectPoolExtensions::Spawn(prefab, nullptr);
    // The spawned copy has left the holder, so child 0 is the one still idle.
    Handle<GameObject> idle = &ObjectPool::Holder()->GetChild(0)->GetGameObject();
    Handle<GameObject> spawned = &out->GetGameObject();

    ObjectPoolExtensions::RemovePool(prefab);
    EXPECT_FALSE(Pool().HasPool(prefab));
    Frame();
    EXPECT_TRUE(Gone(idle));
    // Stops the test here if it fails, because `out` is used again below.
    ASSERT_FALSE(Gone(spawned)) << "copies in use stay in use";

    // Its pool is gone, so the copy is destroyed like an untracked one.
    ObjectPoolExtensions::Recycle(out);
    Frame();
    EXPECT_TRUE(Gone(spawned)) << "no pool takes it back";
}

TEST_F(ObjectPoolTest, RecycleDoesNothingBeforeThePoolExists) {
    GameObject& loose = scene.CreateGameObject("Effect");
    Handle<GameObject> handle = &loose;
    // Nothing in this test has made a pool yet, so the object must be left alone rather than
    // destroyed.
    ObjectPoolExtensions::Recycle(&loose.GetTransform());
    // Null is accepted and ignored.
    ObjectPoolExtensions::Recycle(nullptr);
    Frame();
    EXPECT_FALSE(Gone(handle));
    EXPECT_FALSE(ObjectPool::HasInstance()) << "recycling creates no pool";
}

TEST_F(ObjectPoolTest, ClearRecyclesTransformCopiesAndDestroysOtherChildren) {
    GameObject& row = scene.CreateGameObject("Row", &scene.AssetRoot().GetTransform());
    // The pooled component here is the Transform itself, which lets Clear recognise the copies
    // among a parent's children.
    Transform& prefab = row.GetTransform();
    ObjectPoolExtensions::CreatePool(prefab, 2);
    GameObject& list = scene.CreateGameObject("List");
    Transform* a = ObjectPoolExtensions::Spawn(prefab, &list.GetTransform());
    Transform* b = ObjectPoolExtensions::Spawn(prefab, &list.GetTransform());
    // An ordinary child that no pool knows about, mixed in with the two copies.
    Handle<GameObject> loose = &scene.CreateGameObject("Label", &list.GetTransform());
    ASSERT_EQ(list.GetTransform().ChildCount(), 3);

    ObjectPoolExtensions::Clear(list.GetTransform());
    // The copies leave by returning to the holder. The label is detached at once too, although it
    // is destroyed only when the frame ends.
    EXPECT_EQ(list.GetTransform().ChildCount(), 0) << "emptied at once, not at frame end";
    EXPECT_EQ(a->Parent(), ObjectPool::Holder());
    EXPECT_EQ(b->Parent(), ObjectPool::Holder());
    // Both copies are queued again, so clearing a list costs the pool nothing.
    EXPECT_EQ(Pool().IdleCount(prefab), 2);
    Frame();
    EXPECT_TRUE(Gone(loose));
}

}  // namespace
}  // namespace pool_test
