/*
 * Checks that a pool which has been warmed up hands out and takes back views without allocating.
 * Three unmeasured rounds come first, then five measured ones, and each engine frame runs after
 * that round's count has been read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "PoolFixture.h"
#include "core/ObjectPoolExtensions.h"

namespace pool_test {
namespace {

using core::ObjectPoolExtensions;

class PoolAllocationTest : public PoolFixture {};

TEST_F(PoolAllocationTest, WarmPoolsSpawnAndRecycleWithoutAllocating) {
    ViewStub& prefab = MakeTemplate();
    ObjectPoolExtensions::CreatePool(prefab, 4);
    engine::GameObject& parent = scene.CreateGameObject("Level");
    // Sized before the counting starts, so storing the spawned pointers cannot allocate inside a
    // measured round.
    std::vector<ViewStub*> out(4);
    auto cycle = [&] {
        for (ViewStub*& view : out)
            view = ObjectPoolExtensions::Spawn(prefab, &parent.GetTransform(), {1, 0, 1});
        for (ViewStub* view : out) ObjectPoolExtensions::Recycle(view);
    };
    for (int warm = 0; warm < 3; ++warm) {
        cycle();
        Frame();
    }

    for (int round = 0; round < 5; ++round) {
        AllocationCounter counter;
        cycle();
        EXPECT_EQ(counter.Count(), 0) << "round " << round;
        Frame();
    }
    EXPECT_EQ(core::ObjectPool::Instance()->IdleCount(prefab), 4) << "and it did cycle";
}

}  // namespace
}  // namespace pool_test
