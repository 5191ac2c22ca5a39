/*
 * Throws lava and magma buckets from the hero and checks their spread, the burning in their pools,
 * evolution, frozen time and the loading of bad values. A test writes JSON from a Tuning, loads a
 * skill from it, starts it and runs frames, then finds the buckets by scanning the scene's root
 * objects. The controller matters where a death has to reach the skill, so that test adds its
 * skill through it instead of starting it directly. Loops over several cases share one scene, so
 * they let the pools end before going on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "engine/scene/GameObject.h"
#include "skills/buckets/LavaBucketPlayerSkill.h"
#include "skills/buckets/LavaBucketPlayerSkillView.h"
#include "skills/buckets/MagmaBucketPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"
#include "skills_spells/SkillFieldFixture.h"

namespace skills {
namespace {

using testing::SkillJson;

// Pools right round the hero, so a monster beside the hero stands in every pool.
struct Tuning {
    // The field order matters: BadValuesNameTheirPath fills this struct by position, with the
    // bucket count first.
    int buckets = 1;
    // Long compared with the 1.4 s over which the throw angles are gathered, so one throw is seen
    // there and not two.
    float reload = 10.0f;
    // The waits in the burning tests are chosen against this interval: 0.15 s is enough for one
    // more burn to fall due.
    float lavaReload = 0.1f;
    float lifeTime = 2.0f;
};

std::string View() {
    // A monster 1.5 from the hero is at most 0.5 + 1.5 = 2.0 from the centre of a pool, well
    // inside the radius of 3. The text ends in a comma, so more fields must follow it.
    return R"("playerSkillView":{"throwDistance":0.5,"poolRadius":3.0},)";
}

std::string LavaJson(const Tuning& t) {
    const auto f = [](float v) { return std::to_string(v); };
    // Lava is tuned per level, so its values are arrays, here with one entry for the single level.
    return SkillJson("LavaBucketPlayerSkill", 1,
                     View() + R"("damageConfig":[0.5],"reloadConfig":[)" + f(t.reload) +
                         R"(],"lavaReloadConfig":[)" + f(t.lavaReload) +
                         R"(],"bucketsCountConfig":[)" + std::to_string(t.buckets) +
                         R"(],"rangeConfig":[4.0],"lavaLifeTimeConfig":[)" + f(t.lifeTime) + "]",
                     "MagmaBucketPlayerSkill");
}

std::string MagmaJson(const Tuning& t) {
    const auto f = [](float v) { return std::to_string(v); };
    // Magma takes plain numbers where lava takes arrays, and no skill to evolve into is given.
    return SkillJson("MagmaBucketPlayerSkill", 1,
                     View() + R"("damageConfig":0.5,"reloadConfig":)" + f(t.reload) +
                         R"(,"lavaReloadConfig":)" + f(t.lavaReload) + R"(,"bucketsCountConfig":)" +
                         std::to_string(t.buckets) + R"(,"rangeConfig":4.0,"lavaLifeTimeConfig":)" +
                         f(t.lifeTime));
}

class NoWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class BucketSkillsTest : public testing::SkillFieldFixture {
  protected:
    BucketSkillsTest() {
        // The list stays empty; the tests load their skills one by one and hold references to
        // them.
        _objects.Bind(&_skillList);
        _provider = std::make_unique<SkillProvider>(_container, _objects);
        _controller = std::make_unique<PlayerSkillsController>(*_provider, _bank, *_system);
        _controller->InitialazePlayerSkills(*_monsters, *_players);
    }
    ~BucketSkillsTest() override { _controller->QuitBattle(); }

    std::vector<LavaBucketPlayerSkillView*> Views() {
        std::vector<LavaBucketPlayerSkillView*> views;
        // A bucket counts only while its root object is active in the hierarchy, so views that
        // were switched off are left out.
        for (engine::GameObject* root : _engine.GetScene().GetRootGameObjects())
            if (auto* view = root->GetComponent<LavaBucketPlayerSkillView>();
                view && root->ActiveInHierarchy())
                views.push_back(view);
        return views;
    }
    // Runs the frames and gives the yaw of every bucket thrown meanwhile, in throw order.
    std::vector<float> ThrowAngles(float seconds) {
        std::vector<float> angles;
        // A bucket flies for several frames, so its id is remembered and its angle is taken only
        // on the first frame it is seen in flight.
        std::unordered_set<engine::InstanceId> seen;
        for (int frame = 0; frame < static_cast<int>(seconds / Frame); ++frame) {
            RunFrames(1);
            for (LavaBucketPlayerSkillView* view : Views())
                if (view->IsBucketFlying() && seen.insert(view->GetInstanceID()).second)
                    angles.push_back(view->RotationAngle());
        }
        return angles;
    }
    bool AnyPoolShown() {
        for (const LavaBucketPlayerSkillView* view : Views())
            if (view->IsPoolShown()) return true;
        return false;
    }
    // A monster standing in two pools is listed twice, so tests need the number of entries, not
    // just whether it is present.
    static int Count(const std::vector<int>& ids, int id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    PlayerSkillListConfig _skillList;
    NoWave _wave;
    // Needs `_wave` to be built first, so it must stay declared after it.
    economy::BankController _bank{*_system, _wave};
    std::unique_ptr<SkillProvider> _provider;
    std::unique_ptr<PlayerSkillsController> _controller;
};

TEST_F(BucketSkillsTest, AThrowFansItsBucketsAroundTheHero) {
    struct Case {
        bool magma;
        int buckets;
        float minSpread, maxSpread;  // between neighbours, degrees
    };
    // Five buckets give 360 / 5 = 72 degrees. With six the step is still 72, so the last lies 5 *
    // 72 = 360 degrees past the first, in the same direction.
    const Case cases[] = {
        {false, 5, 72.0f, 72.0f},  // five or more: evenly round the hero
        {false, 3, 30.0f, 120.0f},
        {true, 3, 30.0f, 130.0f},  // the magma fan opens 10° wider
        {true, 6, 72.0f, 72.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buckets) + (c.magma ? " magma" : " lava"));
        Tuning tuning;
        tuning.buckets = c.buckets;
        // One arm is cast to the base because the two skill types are siblings and the conditional
        // needs a common type.
        BucketSkillBase& skill =
            c.magma ? static_cast<BucketSkillBase&>(Load<MagmaBucketPlayerSkill>(MagmaJson(tuning)))
                    : Load<LavaBucketPlayerSkill>(LavaJson(tuning));
        skill.StartUsingSkill();
        // With throws 0.2 s apart the sixth bucket leaves about 1.0 s after the first, so 1.4 s
        // covers the largest case.
        const std::vector<float> angles = ThrowAngles(1.4f);
        skill.StopUsingSkill();
        ASSERT_EQ(static_cast<int>(angles.size()), c.buckets) << "0.2 s apart";
        EXPECT_GE(angles[0], 0.0f);
        EXPECT_LE(angles[0], 360.0f);
        for (std::size_t i = 1; i < angles.size(); ++i) {
            // Takes the average step since the first bucket, which relies on angles that run on
            // past 360: from 300 the fifth bucket is at 588, and 288 / 4 = 72.
            const float spread = (angles[i] - angles[0]) / static_cast<float>(i);
            EXPECT_GE(spread, c.minSpread - 1e-3f);
            EXPECT_LE(spread, c.maxSpread + 1e-3f);
        }
        RunSeconds(4.0f);  // the pools end before the next case
    }
}

TEST_F(BucketSkillsTest, AMonsterDyingInAPoolIsBurntNoMore) {
    auto& lava = Load<LavaBucketPlayerSkill>(LavaJson({}));
    battle::Monster& monster = Monster({1.5f, 0.0f, 0.0f}, -1);
    const int id = monster.GetMonsterID();
    _controller->AddPlayerSkillInGame(&lava);  // started, its deaths relayed
    RunSeconds(1.8f);
    ASSERT_TRUE(lava.LavaSpawned());
    ASSERT_EQ(Count(lava.AffectedMonsters(), id), 1);
    // Taken before the deadly blow; the final comparison relies on HitsOn not counting damage
    // dealt directly through `_monsters`.
    const int burns = HitsOn(id);
    EXPECT_GE(burns, 1);
    EXPECT_LT(monster.GetHealth(), 1.0e6f) << "burns deal hero damage";

    _monsters->DealDamageToMonster(id, 2.0e6f);
    ASSERT_TRUE(monster.IsDead());
    EXPECT_EQ(Count(lava.AffectedMonsters(), id), 0) << "at once, not when its body leaves";
    // Holds five burn intervals of 0.1 s, through which the count must not move.
    RunSeconds(0.5f);
    EXPECT_EQ(HitsOn(id), burns);
}

TEST_F(BucketSkillsTest, TheEndOfOnePoolStopsTheBurningOfEvery) {
    Tuning tuning;
    tuning.buckets = 2;
    auto& lava = Load<LavaBucketPlayerSkill>(LavaJson(tuning));
    battle::Monster& monster = Monster({1.5f, 0.0f, 0.0f}, -1);
    const int id = monster.GetMonsterID();
    lava.StartUsingSkill();
    RunSeconds(2.0f);
    ASSERT_EQ(Count(lava.AffectedMonsters(), id), 2) << "one list for both pools";
    // The frame limit keeps a pool that does not end from hanging the test; the assertion after
    // the loop then reports it.
    for (int frame = 0; lava.LavaSpawned() && frame < 300; ++frame) RunFrames(1);
    ASSERT_FALSE(lava.LavaSpawned());
    ASSERT_TRUE(AnyPoolShown()) << "the second pool is still shown";
    EXPECT_TRUE(lava.AffectedMonsters().empty());
    const int burns = HitsOn(id);
    // Longer than the 0.1 s burn interval but shorter than the 0.2 s between the two throws, so a
    // burn would be due while the second pool still stands.
    RunSeconds(0.15f);
    EXPECT_TRUE(AnyPoolShown());
    EXPECT_EQ(HitsOn(id), burns) << "the standing pool burns nobody";
}

TEST_F(BucketSkillsTest, TheEvolvedBucketIsSilentAndMagmaThrowsAtOnce) {
    auto& lava = Load<LavaBucketPlayerSkill>(LavaJson({}));
    auto& magma = Load<MagmaBucketPlayerSkill>(MagmaJson({}));
    lava.StartUsingSkill();
    // No frame has run since the start, so the bucket due on the first tick is not thrown yet and
    // the scene must stay empty.
    lava.EvolveSkill();
    lava.PauseUsingSkill();
    lava.ContinueUsingSkill();
    RunSeconds(0.5f);
    EXPECT_TRUE(Views().empty()) << "the evolved lava bucket throws no more";
    magma.StartUsingSkill();
    EXPECT_EQ(magma.SkillLevel(), 1);
    RunFrames(1);
    EXPECT_EQ(Views().size(), 1u) << "a full reload: the first tick throws";
}

TEST_F(BucketSkillsTest, OnlyMagmaStepsThroughItsThrowWhileTimeStandsStill) {
    struct Case {
        bool magma;
        std::size_t thrown;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.magma ? "magma" : "lava");
        Tuning tuning;
        tuning.buckets = 3;
        BucketSkillBase& skill =
            c.magma ? static_cast<BucketSkillBase&>(Load<MagmaBucketPlayerSkill>(MagmaJson(tuning)))
                    : Load<LavaBucketPlayerSkill>(LavaJson(tuning));
        skill.StartUsingSkill();
        RunFrames(1);
        // The first bucket is out by now. Lava waits for game time before the next one and stays
        // at 1, while magma still reaches 3.
        _engine.GetTime().SetTimeScale(0.0f);
        RunSeconds(1.0f);
        EXPECT_EQ(Views().size(), c.thrown);
        // Stopped before time runs again, while lava still has two of its three buckets unthrown.
        skill.StopUsingSkill();
        _engine.GetTime().SetTimeScale(1.0f);
        RunSeconds(5.0f);  // everything lands and ends
    }
}

TEST(BucketSkillLoad, BadValuesNameTheirPath) {
    struct Case {
        bool lava;
        std::string json;
        const char* path;
    };
    // In the first case the other lists have two entries for two levels and only the damage list
    // is one short. The second asks for zero buckets.
    const Case cases[] = {
        {true,
         SkillJson("LavaBucketPlayerSkill", 2,
                   View() + R"("damageConfig":[0.5],"reloadConfig":[1,1],"lavaReloadConfig":[1,1],)"
                            R"("bucketsCountConfig":[1,2],"rangeConfig":[1,1],)"
                            R"("lavaLifeTimeConfig":[1,1])",
                   "MagmaBucketPlayerSkill"),
         "$.damageConfig"},
        {false, MagmaJson({0, 1.0f, 1.0f, 1.0f}), "$.bucketsCountConfig"},
    };
    for (const Case& c : cases) {
        content::ConfigReader reader = content::ConfigReader::FromText(c.json, "skill.json");
        // The returned skill is dropped: the errors are collected in the reader, which is what the
        // test looks at.
        if (c.lava)
            LavaBucketPlayerSkill::Load(reader.Root());
        else
            MagmaBucketPlayerSkill::Load(reader.Root());
        EXPECT_FALSE(reader.Ok());
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
    }
}

}  // namespace
}  // namespace skills
