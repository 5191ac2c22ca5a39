/*
 * Checks how monsters are sorted into far, midrange and nearest bands around the hero, and how
 * targets are picked from those bands. Most tests keep the hero away and move monsters between
 * bands by direct calls, while one test lets the hero's volumes do it frame by frame. Picks prefer
 * the closer band, draw at random and may hold on to a current target by its ID. Death or
 * ClearAllTargets takes monsters out of the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "engine/random/Random.h"

namespace battle::testing {
namespace {

class TargetProviderTest : public BattleFieldFixture {
  protected:
    TargetProviderTest() { SpawnHero({0.0f, 0.0f, -200.0f}); }  // volumes far from the field

    // A monster that only the calls below put into bands.
    IMonster& Place(engine::Vector3 at) { return AddMonster(at); }
    // Depth 1 stops in the far band, 2 in midrange and 3 in nearest. The calls run from the
    // outside in, as for a monster that walks up to the hero, because entering a band takes the
    // monster out of the one before it.
    void WalkIn(const IMonster& m, int depth) {
        const int id = m.GetMonsterID();
        _targets.AddToFar(id);
        if (depth > 1) _targets.AddToMidrange(id);
        if (depth > 2) _targets.AddToNearest(id);
    }
};

TEST_F(TargetProviderTest, NearWinsOverFar) {
    IMonster& near = Place({0, 0, 0});
    WalkIn(near, 3);
    for (int i = 0; i < 10; ++i) WalkIn(Place({static_cast<float>(i), 0, 5}), 1);
    // Targets are drawn at random, so one pick proves little. A draw over all 11 monsters would
    // hit the near one 50 times running with a chance of only (1/11)^50.
    for (int i = 0; i < 50; ++i) {
        IMonster* target = nullptr;
        ASSERT_TRUE(_targets.TryGetTarget(target));
        EXPECT_EQ(target, &near);
    }
    IMonster* none = nullptr;
    _targets.ClearAllTargets();
    EXPECT_FALSE(_targets.TryGetTarget(none));
}

TEST_F(TargetProviderTest, BandsFollowTheHeroVolumesWalkingInAndOut) {
    // Puts a hero at the origin, so that here the bands change through the volumes and not through
    // WalkIn.
    SpawnHero({});
    IMonster& m = Place({11, 0, 0});
    auto at = [&](float x) {
        m.GetMonsterView()->GetTransform().SetPosition({x, 0, 0});
        // The new position takes effect on the bands only once a frame has run.
        RunFrames(1);
    };
    const int id = m.GetMonsterID();
    auto in = [&](std::span<IMonster* const> band) {
        return std::any_of(band.begin(), band.end(),
                           [&](IMonster* x) { return x->GetMonsterID() == id; });
    };
    at(11);
    EXPECT_TRUE(in(_targets.FarMonsters()));
    at(6);
    EXPECT_TRUE(in(_targets.MidrangeMonsters()) && !in(_targets.FarMonsters()));
    at(2);
    EXPECT_TRUE(in(_targets.NearestMonsters()) && !in(_targets.MidrangeMonsters()));
    // The monster has passed through all three bands by now and must still be counted once.
    EXPECT_EQ(_targets.LightningTargetCount(), 1);
    // A jump from the nearest band straight to the outside has to clear every band, not just the
    // next one out.
    at(20);
    EXPECT_EQ(_targets.LightningTargetCount(), 0);
    EXPECT_TRUE(_targets.NearestMonsters().empty() && _targets.MidrangeMonsters().empty() &&
                _targets.FarMonsters().empty());
}

TEST_F(TargetProviderTest, DeadMonstersLeaveEveryListAndLaterExitsAreIgnored) {
    IMonster& dying = Place({0, 0, 0});
    IMonster& other = Place({1, 0, 0});
    WalkIn(dying, 2);
    WalkIn(other, 1);
    _monsters->DealDamageToMonster(dying.GetMonsterID(), 1000.0f);
    EXPECT_TRUE(_targets.MidrangeMonsters().empty());
    EXPECT_EQ(_targets.LightningTargetCount(), 1);
    // An exit that arrives after the death must not put the dead monster back into the far list,
    // which should still hold just the other one.
    _targets.RemoveFromMidrange(dying.GetMonsterID());
    EXPECT_EQ(_targets.FarMonsters().size(), 1u);
    EXPECT_EQ(_targets.FarMonsters()[0], &other);
}

TEST_F(TargetProviderTest, KeepTargetWhileCloseAndAlive) {
    IMonster& a = Place({0, 0, 0});
    IMonster& b = Place({1, 0, 0});
    WalkIn(a, 2);
    WalkIn(b, 3);
    IMonster* target = nullptr;
    // Passing the current target's ID asks to keep it: a stays the target although b stands in a
    // closer band. Once a leaves midrange, the choice falls to b.
    ASSERT_TRUE(_targets.TryGetTarget(a.GetMonsterID(), target));
    EXPECT_EQ(target, &a);  // midrange counts as close
    _targets.RemoveFromMidrange(a.GetMonsterID());
    ASSERT_TRUE(_targets.TryGetTarget(a.GetMonsterID(), target));
    EXPECT_EQ(target, &b);
}

// The monsters that spawn after a target died may be built in its freed memory; the choice
// must not depend on where the allocator put them, or builds with other allocators part.
TEST_F(TargetProviderTest, ADeadTargetIsReplacedByARandomDrawWhoeverTookItsPlace) {
    IMonster& dying = Place({0, 0, 0});
    WalkIn(dying, 3);
    const int dyingID = dying.GetMonsterID();
    _monsters->DealDamageToMonster(dyingID, 1000.0f);
    // Frees the dead monster, so that one of the four spawned next may get its address.
    _monsters->ReleaseRemovedMonsters();
    for (int i = 0; i < 4; ++i) WalkIn(Place({static_cast<float>(i), 0, 1}), 3);
    const engine::RandomState before = engine::Random::GetState();
    IMonster* target = nullptr;
    ASSERT_TRUE(_targets.TryGetTarget(dyingID, target));
    EXPECT_NE(target->GetMonsterID(), dyingID);
    // The ID check alone would also pass if a newcomer were kept by its address. A real draw
    // advances the random generator, so a changed state shows that the target was chosen afresh.
    EXPECT_NE(engine::Random::GetState().words, before.words) << "kept a newcomer as the target";
}

TEST_F(TargetProviderTest, MultiTargetWithAndWithoutRepetition) {
    IMonster& a = Place({0, 0, 0});
    IMonster& b = Place({1, 0, 0});
    WalkIn(a, 1);
    WalkIn(b, 1);
    std::vector<IMonster*> targets;
    // With repetition, two monsters fill five places in rounds: each round holds both once before
    // either comes again, and the fifth place may be either. Without repetition the list stops at
    // the two that exist.
    ASSERT_TRUE(_targets.TryGetTargets(5, true, targets));
    ASSERT_EQ(targets.size(), 5u);
    const std::set<IMonster*> both{&a, &b};
    EXPECT_EQ(std::set<IMonster*>(targets.begin(), targets.begin() + 2), both);
    EXPECT_EQ(std::set<IMonster*>(targets.begin() + 2, targets.begin() + 4), both);
    ASSERT_TRUE(_targets.TryGetTargets(5, false, targets));
    EXPECT_EQ(std::set<IMonster*>(targets.begin(), targets.end()), both);
    EXPECT_EQ(targets.size(), 2u);
    _targets.ClearAllTargets();
    EXPECT_FALSE(_targets.TryGetTargets(5, true, targets));
    // The vector still held two targets from the call before, so a failed call has to empty it.
    EXPECT_TRUE(targets.empty());
}

TEST_F(TargetProviderTest, RicochetFollowsTheChainInListOrder) {
    IMonster& first = Place({10, 0, 0});
    IMonster& neighbour = Place({12, 0, 0});  // 2 from the first target
    IMonster& beyond = Place({12, 0, 5});     // 5 from the neighbour
    WalkIn(first, 3);
    WalkIn(neighbour, 1);
    WalkIn(beyond, 1);
    std::vector<IMonster*> chain;
    // Three targets are asked for, but the chain ends after two and still counts as a success. The
    // last monster is 5 from the neighbour and about 5.4 from the first, out of reach of both.
    ASSERT_TRUE(_targets.TryGetRicochetTargets(3, chain));
    EXPECT_EQ(chain, (std::vector<IMonster*>{&first, &neighbour}));
}

}  // namespace
}  // namespace battle::testing
