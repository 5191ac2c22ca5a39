/*
 * Fires the bow skill on a simulated battle field, frame by frame, and checks its reload cycle,
 * damage, evolution and its piercing and ricochet arrows. The fixture loads the skill list from
 * the content directory and binds timers, targeting, upgrade and hero controller into a container
 * that is handed to the skill when a test starts it. Tests enter monsters into the target bands by
 * hand, frames drive shot and flight, and hits come back through callbacks whose records the
 * assertions read. A last test feeds the list loader bad JSON and looks for the offending path in
 * its error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "engine/physics/Collider.h"
#include "skills/bow/BowPlayerSkill.h"
#include "skills/bow/BowPlayerSkillUpgrade.h"
#include "skills/bow/BowPlayerSkillView.h"
#include "skills/bow/DeadlyBowPlayerSkill.h"
#include "skills/bow/IAttackReloadSlider.h"
#include "skills/bow/SkillParentView.h"
#include "skills/registry/PlayerSkillListConfig.h"

namespace skills {
namespace {

class Slider final : public IAttackReloadSlider {
  public:
    void SetAttackReloadSlider(float value) override { Value = value; }
    // Minus one marks a slider that was never set, so even a reported zero can be told from
    // silence.
    float Value = -1.0f;
};

class BowTest : public battle::testing::BattleFieldFixture {
  protected:
    // Binds everything before a test can pass the container to Initialize. The container is given
    // addresses of fixture members, so these have to outlive its use.
    BowTest() {
        content::ConfigReader reader =
            content::ConfigReader::FromFile(GROVE_CONTENT_DIR "/PlayerSkillListConfig.json");
        EXPECT_TRUE(reader.Ok() && PlayerSkillListConfig::Load(reader, _skills)) << reader.Error();
        _skills.BuildViews(_engine.GetScene());
        _objects.Bind(
            &_engine.GetScene().CreateGameObject("Skills").AddComponent<SkillParentView>());
        _container.BindInstance<core::GlobalTimer>(&_timer2);
        _container.BindInstance<core::IDeltaTimeSource>(&_delta);
        _container.BindInstance<battle::TargetProvider>(&_targets);
        _container.BindInstance<BowPlayerSkillUpgrade>(&_upgrade);
        _container.BindInstance<battle::PlayerController>(_players.get());
        SpawnHero();
        _bow = static_cast<BowSkillBase*>(_skills.FindPlayerSkill(PlayerSkillKey::BowPlayerSkill));
        _bow->OnMonsterHit.AddCallback([this](int, float damage) {
            ++_hits;
            _lastDamage = damage;
        });
    }
    // The body runs before the members are destroyed, so the container is disposed while the
    // objects it was given still exist.
    ~BowTest() override { _container.Dispose(); }

    // The slider is attached before the start, so that the very first reload can already report to
    // it.
    void StartBow(int level = 1) {
        _bow->Initialize(_container, _objects, level);
        _bow->SetAttackReloadSlider(&_slider);
        _bow->StartUsingSkill();
    }
    // Puts a monster in the near band, as the hero's range volume would.
    battle::Monster& NearMonster(float health = 1000.0f) {
        battle::Monster& monster = AddMonster({0.0f, 0.0f, 2.0f}, health);
        battle::MonsterView& view = *monster.GetMonsterView();
        view.SetStats(health, 10.0f);                              // enables the body trigger
        view.GetMonsterCollider()->SetCenter({0.0f, 1.0f, 0.0f});  // round the aim point
        _targets.AddToNearest(monster.GetMonsterID());
        return monster;
    }

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    PlayerSkillListConfig _skills;
    BowPlayerSkillUpgrade _upgrade;
    Slider _slider;
    BowSkillBase* _bow = nullptr;
    int _hits = 0;
    float _lastDamage = 0.0f;
};

// Thirty empty frames must neither start nor use up a reload: the monster's arrival is answered
// within one frame, not after a wait.
TEST_F(BowTest, WithoutATargetTheBowNeverCoolsDownAndShootsTheFirstArrival) {
    StartBow();
    RunFrames(30);
    EXPECT_FALSE(_bow->IsOnCooldown());
    EXPECT_EQ(_slider.Value, -1.0f) << "no reload was shown";
    NearMonster();
    RunFrames(1);
    EXPECT_TRUE(_bow->IsOnCooldown());
    RunFrames(1);
    EXPECT_GE(_slider.Value, 0.0f) << "the reload bar follows the cooldown";
}

// Follows three single frames: the shot, the end of the reload, the next shot.
TEST_F(BowTest, AShotAndTheEndOfItsCooldownNeverShareATick) {
    StartBow();
    NearMonster();
    RunFrames(1);
    ASSERT_TRUE(_bow->IsOnCooldown());
    _bow->LevelUpSkill();  // a level-up mid-reload ends the reload at the next tick
    EXPECT_EQ(_bow->SkillLevel(), 2);
    RunFrames(1);
    // If the reload's end and the next shot were handled in one tick, the bow would be cooling
    // again here and this check would fail.
    EXPECT_FALSE(_bow->IsOnCooldown());
    RunFrames(1);
    EXPECT_TRUE(_bow->IsOnCooldown()) << "the following tick shoots";
}

TEST_F(BowTest, ArrowsHitTheTargetWithTheLevelsDamageFactor) {
    StartBow();
    NearMonster();
    RunFrames(60);
    // How many arrows land within 60 frames is left open; only the damage passed with the last one
    // is fixed, 1.0 at level 1.
    EXPECT_GE(_hits, 1);
    EXPECT_FLOAT_EQ(_lastDamage, 1.0f);
}

// No frame runs before the evolution, so no earlier arrow can score. The plain bow lands at least
// one hit in the same 60 frames in the test above, which gives the zero here its meaning.
TEST_F(BowTest, TheEvolvedBowStaysSilentAfterPauseAndResume) {
    StartBow();
    NearMonster();
    _bow->EvolveSkill();
    _bow->PauseUsingSkill();
    _bow->ContinueUsingSkill();
    RunFrames(60);
    EXPECT_EQ(_hits, 0);
    // The evolved bow is a skill object of its own, looked up in the evolution map and started
    // from level 0. The hit callback sits on the plain bow, so this one is checked by its figures
    // instead.
    auto* deadly = static_cast<BowSkillBase*>(
        _skills.FindEvolutionSkill(PlayerSkillKey::DeadlyBowPlayerSkill));
    deadly->Initialize(_container, _objects, 0);
    deadly->StartUsingSkill();
    EXPECT_FLOAT_EQ(deadly->Damage(), 3.0f);
    EXPECT_FLOAT_EQ(deadly->ReloadTime(), 0.4f);
    deadly->StopUsingSkill();
}

// Monsters in a row ahead of the hero (in lane `x`), 2 units apart (inside the ricochet reach): the
// first in the near band, every one in the far band in row order, as the range volumes would put
// them.
class BowShotModeTest : public BowTest {
  protected:
    // Adds a second listener beside the base fixture's: one hit raises the count and also appends
    // its id, so the ids keep the order of the hits.
    BowShotModeTest() {
        _bow->OnMonsterHit.AddCallback([this](int id, float) { _hitIds.push_back(id); });
    }
    // Row(3) places monsters at z = 2, 4 and 6 and returns their ids nearest first, so the result
    // can be compared directly with the hit order of an arrow flying down the lane.
    std::vector<int> Row(int count, float x = 0.0f) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            battle::Monster& monster =
                AddMonster({x, 0.0f, 2.0f + 2.0f * static_cast<float>(i)}, 1000.0f);
            battle::MonsterView& view = *monster.GetMonsterView();
            view.SetStats(1000.0f, 10.0f);
            view.GetMonsterCollider()->SetCenter({0.0f, 1.0f, 0.0f});
            if (i == 0) _targets.AddToNearest(monster.GetMonsterID());
            _targets.AddToFar(monster.GetMonsterID());
            ids.push_back(monster.GetMonsterID());
        }
        return ids;
    }
    // These modes never cool down: one tick fires one arrow, then the bow is held still.
    void FireOneArrow() {
        StartBow();
        RunFrames(1);
        // Pausing holds back further shots only; the arrow already in the air flies on, and the
        // tests collect its hits in later frames.
        _bow->PauseUsingSkill();
    }
    // Asks each arrow view under the shared parent for its state, since counting the views alone
    // would include any at rest. With no parent registered the answer is 0.
    int FlyingArrows() {
        SkillParentView* parent = nullptr;
        if (!_objects.TryGetObject(parent)) return 0;
        std::vector<BowPlayerSkillView*> arrows;
        parent->GetGameObject().GetComponentsInChildren(arrows, true);
        int flying = 0;
        for (const BowPlayerSkillView* arrow : arrows) flying += arrow->IsFlying() ? 1 : 0;
        return flying;
    }
    std::vector<int> _hitIds;
};

TEST_F(BowShotModeTest, APiercingArrowHurtsEveryMonsterOnItsLine) {
    // The container was given this object's address, so the mode is changed in place, before
    // FireOneArrow initialises the skill.
    _upgrade.UpgradeType = BowPlayerSkillUpgradeType::Piercing;
    const std::vector<int> row = Row(3);
    // Past the 10 units the arrow flies, so never touched.
    battle::Monster& beyond = AddMonster({0.0f, 0.0f, 14.0f}, 1000.0f);
    beyond.GetMonsterView()->SetStats(1000.0f, 10.0f);
    FireOneArrow();
    RunFrames(12);
    EXPECT_EQ(FlyingArrows(), 1) << "a piercing arrow flies on after its hits";
    RunFrames(30);
    // Comparing whole vectors checks the ids, their order and that no monster was hit twice; a hit
    // on the far monster would add a fourth id.
    EXPECT_EQ(_hitIds, row);
    EXPECT_EQ(_hits, 3);
    EXPECT_FLOAT_EQ(_lastDamage, _bow->Damage());
    EXPECT_EQ(FlyingArrows(), 0);
    EXPECT_FALSE(_bow->IsOnCooldown());
}

TEST_F(BowShotModeTest, ARicochetArrowVisitsTheChainTheTargetingReturns) {
    struct Case {
        int ricochetTargets;
        int monsters;
        int expectedHits;
    };
    // The expected count is the smaller of the other two: 2 targets among 3 monsters give 2 hits,
    // 3 targets with 1 monster give 1.
    const Case cases[] = {
        {3, 3, 3},  // the whole chain
        {2, 3, 2},  // the route stops at the count
        {3, 1, 1},  // a lone monster: a route of one
    };
    float lane = 0.0f;  // cleared bodies may linger, so every case gets a lane of its own
    for (const Case& c : cases) {
        // Packs the case into two digits for the failure message: 2 targets and 3 monsters show as
        // 23.
        SCOPED_TRACE(c.ricochetTargets * 10 + c.monsters);
        lane += 6.0f;
        _upgrade.UpgradeType = BowPlayerSkillUpgradeType::Ricochet;
        _upgrade.RicochetTargets = c.ricochetTargets;
        Row(c.monsters, lane);
        std::vector<battle::IMonster*> route;
        // The route is asked for before the shot, while all monsters of the case stand, so the
        // hits are held against the targeting's own order instead of an assumed one.
        ASSERT_TRUE(_targets.TryGetRicochetTargets(c.ricochetTargets, route));
        ASSERT_EQ(static_cast<int>(route.size()), c.expectedHits);
        FireOneArrow();
        RunFrames(120);
        std::vector<int> expected;
        for (const battle::IMonster* monster : route) expected.push_back(monster->GetMonsterID());
        EXPECT_EQ(_hitIds, expected);
        EXPECT_EQ(FlyingArrows(), 0) << "the last hit returns the arrow";
        _monsters->ClearAllMonsters();
        // Ids left over from this case would stand in front of the next route and break its
        // comparison.
        _hitIds.clear();
    }
}

TEST(PlayerSkillListConfigLoad, BadEntriesNameTheirPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    // The first entry has a type the loader rejects, the second is well formed but leaves the
    // skill map empty, which is an error too and is reported at the map itself.
    const Case cases[] = {
        {R"({"PlayerSkillsMap":{"BowPlayerSkill":{"type":"Sword"}},
            "EvolutionPlayerSkillsMap":{},"EquipmentPlayerSkillsMap":[]})",
         "$.PlayerSkillsMap.BowPlayerSkill.type"},
        {R"({"PlayerSkillsMap":{},"EvolutionPlayerSkillsMap":{},"EquipmentPlayerSkillsMap":[]})",
         "$.PlayerSkillsMap"},
    };
    for (const Case& c : cases) {
        content::ConfigReader reader = content::ConfigReader::FromText(c.text, "skills.json");
        PlayerSkillListConfig config;
        EXPECT_FALSE(PlayerSkillListConfig::Load(reader, config));
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
    }
}

}  // namespace
}  // namespace skills
