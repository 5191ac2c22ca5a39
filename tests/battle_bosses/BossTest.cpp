/*
 * Tests a boss's life through the real controllers: spawning, walking, touching the hero, casting,
 * taking damage, dying and being cleared away. The scripted skills stay pending until a test
 * settles them, so frames and calls to Finish decide when the next cast may start. Each use lands
 * in one shared list, which shows the order of casts across skills, while callbacks on the boss
 * controller collect health reports and deaths. Times are counted in frames of a sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/monster_skills/IMonsterSkill.h"
#include "battle/monsters/MonsterView.h"
#include "battle_bosses/BossFixture.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"

namespace battle::testing {
namespace {

// A skill whose uses the test settles by hand; it records every use and stop.
class ScriptedSkill final : public skills::IMonsterSkill {
  public:
    ScriptedSkill(int id, std::vector<int>& uses) : _id(id), _uses(uses) {}

    int GetMonsterSkillID() const override { return _id; }
    void Initialize(olm::quillon::Container&, IMonster& monster) override { bound = &monster; }
    void Initialize(const skills::MonsterSkillServices&, IMonster& monster) override {
        bound = &monster;
    }
    // A dead monster gets a resolved promise and leaves no record, so the list holds only casts by
    // a living one.
    engine::Promise<> UseSkill(IMonster& monster) override {
        if (monster.IsDead()) return engine::Promise<>::Resolved();
        _uses.push_back(_id);
        if (resolvesAtOnce) return engine::Promise<>::Resolved();
        // Each use gets a fresh promise, which stays pending until Finish or StopUseSkill resolves
        // it.
        pending = engine::Promise<>();
        return pending;
    }
    void StopUseSkill() override {
        ++stops;
        // A stop also reaches skills that are not running; their promise is already resolved and
        // must not be resolved again.
        if (pending.IsPending()) pending.Resolve();
    }
    void Finish() {
        if (pending.IsPending()) pending.Resolve();
    }

    IMonster* bound = nullptr;
    bool resolvesAtOnce = false;
    int stops = 0;
    // Starts resolved, so stopping or finishing a skill before its first use does nothing but
    // count the stop.
    engine::Promise<> pending = engine::Promise<>::Resolved();

  private:
    int _id;
    std::vector<int>& _uses;
};

class BossTest : public BossFixture {
  protected:
    BossTest() {
        // Summoning needs the chapter that this hands to the spawner, and the tests count on an
        // empty field.
        EnterBossWave();
        for (int i = 0; i < 3; ++i) _skills.push_back(std::make_unique<ScriptedSkill>(i, _uses));
        // The kind takes raw pointers, with ownership staying in _skills. They must be in place
        // before a test spawns the boss, which binds the skills its kind lists.
        for (auto& skill : _skills) _bossKind.MonsterSkills.push_back(skill.get());
        _bosses->OnBossHealthUpdated.AddCallback([this](int h) { _healthReports.push_back(h); });
        _bosses->OnBossDeath.AddCallback([this] { ++_bossDeaths; });
    }
    // The skills go before the fixture: the boss must not outlive them.
    ~BossTest() override { _monsters->ClearAllMonsters(); }

    // Declared before _skills, so it is destroyed after the skills that hold a reference to it.
    std::vector<int> _uses;
    std::vector<std::unique_ptr<ScriptedSkill>> _skills;
    std::vector<int> _healthReports;
    int _bossDeaths = 0;
};

TEST_F(BossTest, SpawnBuildsABossOfTheKindBindsItsSkillsAndRegistersIt) {
    Boss& boss = SpawnBossAt({0.0f, 0.0f, 8.0f});
    // Wave 0, power 1, H = 5 (the range [5, 6) has one value), type and speed rows of 1.
    EXPECT_FLOAT_EQ(boss.GetHealth(), 20.0f * 5.0f);
    // The kind's AttackMultiplier of 2 turns the base 10 into 20, and the Hard row's Exp of 2
    // turns 2.5 into 5.
    EXPECT_FLOAT_EQ(boss.GetDamage(), 10.0f * 2.0f);
    EXPECT_FLOAT_EQ(boss.GetExp(), 2.5f * 2.0f);
    EXPECT_EQ(boss.GetMonsterClass(), MonsterClass::Boss);
    EXPECT_EQ(_monsters->GetSpawnedMonstersBase().Find(boss.GetMonsterID()), &boss);
    EXPECT_EQ(_bosses->GetBoss(), &boss);
    EXPECT_EQ(boss.GetMonsterView()->GetTransform().Position(), engine::Vector3(0, 0, 8));
    for (auto& skill : _skills) EXPECT_EQ(skill->bound, &boss);
}

TEST_F(BossTest, TheBossComesTwoRealSecondsAfterTheFightBeginsAtTheCagesSpawnPoint) {
    BossCageView* cage = BossCageView::Spawn(*_cageTemplate, nullptr, {2.0f, 0.0f, 0.0f});
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->GetTransform().Position(), engine::Vector3(2.0f, 0.0f, 4.5f));
    std::vector<int> spawned;
    _bosses->OnBossSpawned.AddCallback([&](int health) { spawned.push_back(health); });
    _engine.GetTime().SetTimeScale(0.0f);  // a paused game does not hold the arena back
    _bosses->StartBossFight(_bossKind, *cage);
    EXPECT_NE(_points.GetAuxSpawnPoint(), nullptr);

    // 110 frames are about 1.83 s, just short of the two seconds; the 15 that follow bring it to
    // about 2.08 s.
    RunFrames(110);
    EXPECT_EQ(_bosses->GetBoss(), nullptr);
    RunFrames(15);
    ASSERT_NE(_bosses->GetBoss(), nullptr);
    EXPECT_EQ(spawned, std::vector<int>{100});
    EXPECT_EQ(_bosses->GetBoss()->GetMonsterView()->GetTransform().Position(),
              cage->BossSpawnPoint->Position());
}

TEST_F(BossTest, AFightStoppedBeforeTheBossCameSpawnsNoBoss) {
    BossCageView* cage = BossCageView::Spawn(*_cageTemplate, nullptr, {});
    _bosses->StartBossFight(_bossKind, *cage);
    // Stops the fight after one second, halfway through the wait, then runs to three seconds, well
    // past the moment the boss was due.
    RunFrames(60);
    _bosses->StopBossFight();
    RunFrames(120);
    EXPECT_EQ(_bosses->GetBoss(), nullptr);
    EXPECT_EQ(LiveMonsters(), 0);
}

TEST_F(BossTest, ABombKillsTheSummonedAndTakesATenthOfTheBoss) {
    Boss& boss = SpawnBossAt({0.0f, 0.0f, 8.0f});
    // The grunt's type gives a batch of one, so two calls add two monsters, three with the boss.
    for (int i = 0; i < 2; ++i) _spawner->SummonMonster(*_cageTemplate->BossSpawnPoint);
    ASSERT_EQ(LiveMonsters(), 3);
    const int fragsBefore = _monsters->GetFrags();

    _monsters->ApplyBomb();
    EXPECT_EQ(LiveMonsters(), 1);
    EXPECT_EQ(_monsters->GetFrags(), fragsBefore + 2);
    EXPECT_FLOAT_EQ(boss.GetHealth(), 90.0f);
    // The tenth is taken from the current health, not the maximum: 100 drops by 10 to 90, then by
    // 9 to 81.
    _monsters->ApplyBomb();
    EXPECT_FLOAT_EQ(boss.GetHealth(), 81.0f);
    EXPECT_EQ(_healthReports, (std::vector<int>{90, 81}));
    EXPECT_EQ(_bossDeaths, 0);
}

TEST_F(BossTest, HealthZeroIsReportedOnceAndTheBossDiesOnce) {
    Boss& boss = SpawnBossAt({0.0f, 0.0f, 8.0f});
    const int id = boss.GetMonsterID();
    // Leaves 59.5, which is reported as 59: the fraction is cut off, not rounded.
    _monsters->DealDamageToMonster(id, 40.5f);
    _monsters->DealDamageToMonster(id, 59.5f);  // exactly the rest
    _monsters->DealDamageToMonster(id, 10.0f);
    // Goes to the boss itself instead of through the controller by id; neither path may report or
    // count a second death.
    boss.ApplyDamage(10.0f, true);

    EXPECT_EQ(_healthReports, (std::vector<int>{59, 0}));
    EXPECT_EQ(_bossDeaths, 1);
    EXPECT_EQ(_monsters->GetFrags(), 1);
    EXPECT_EQ(_loot.calls, (std::vector<std::string>{"food", "magnet", "boss chest"}));
    EXPECT_EQ(_bosses->GetBoss(), nullptr);
    for (auto& skill : _skills) EXPECT_EQ(skill->stops, 1);
}

TEST_F(BossTest, SkillsStartThreeSecondsInAndCycleInOrderWhateverTheirDurations) {
    Boss& boss = SpawnBossAt({0.0f, 0.0f, 8.0f});
    _skills[1]->resolvesAtOnce = true;
    // 170 frames are about 2.83 s, before the first cast; 20 more make about 3.17 s, after it.
    RunFrames(170);
    EXPECT_TRUE(_uses.empty());
    RunFrames(20);
    EXPECT_EQ(_uses, std::vector<int>{0});

    RunFrames(30);  // a running skill is not started again
    EXPECT_EQ(_uses, std::vector<int>{0});
    _skills[0]->Finish();
    RunFrames(1);  // skill 1 answers at once; skill 2 starts the frame after
    EXPECT_EQ(_uses, (std::vector<int>{0, 1}));
    RunFrames(1);
    EXPECT_EQ(_uses, (std::vector<int>{0, 1, 2}));
    // Skill 2 stays pending for this whole second, so the cycle waits for it however long it
    // takes.
    RunFrames(60);
    _skills[2]->Finish();
    // The first of these frames starts skill 0 again, and the second finds it still running.
    RunFrames(2);
    _skills[0]->Finish();
    // One frame for skill 1, which resolves at once, and one for skill 2, which ends the second
    // round.
    RunFrames(2);
    EXPECT_EQ(_uses, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(boss.GetSkillIndex(), 2);
}

TEST_F(BossTest, TheBossWaitsBeforeMovingAndStandsStillWhileCasting) {
    Boss& boss = SpawnBossAt({0.0f, 0.0f, 20.0f}, 3.0f);
    engine::Transform& body = boss.GetMonsterView()->GetTransform();
    RunFrames(6);  // 0.1 s: not ready yet
    EXPECT_EQ(body.Position(), engine::Vector3(0, 0, 20));
    RunFrames(60);
    // The boss starts at z 20 and walks towards lower z, so the drop in z is the distance covered.
    const float walked = 20.0f - body.Position().z;
    EXPECT_GT(walked, 1.0f);
    RunFrames(130);  // skill 0 runs from 3 s on
    ASSERT_EQ(_uses, std::vector<int>{0});
    const engine::Vector3 standing = body.Position();
    RunFrames(30);
    EXPECT_EQ(body.Position(), standing);
}

TEST_F(BossTest, TouchingTheHeroHitsAtOnceThenEveryAttackDelay) {
    Boss& boss = SpawnBossAt({0.0f, 0.0f, 1.0f});
    RunFrames(1);
    ASSERT_TRUE(boss.IsTouchingPlayer());
    EXPECT_FLOAT_EQ(HeroLoss(), AfterArmor(boss.GetDamage()));
    // 51 frames after the start, 0.85 s, is still within the kind's AttackDelay of 1 s, so the
    // loss stays at one hit.
    RunFrames(50);
    EXPECT_FLOAT_EQ(HeroLoss(), AfterArmor(boss.GetDamage()));
    RunFrames(20);  // 1.15 s of contact
    EXPECT_FLOAT_EQ(HeroLoss(), 2.0f * AfterArmor(boss.GetDamage()));
}

TEST_F(BossTest, ClearingTheFieldMidCastStopsEverySkillAndForgetsTheBoss) {
    SpawnBossAt({0.0f, 0.0f, 8.0f});
    RunFrames(200);
    ASSERT_EQ(_uses, std::vector<int>{0});
    _monsters->ClearAllMonsters();
    // Only skill 0 was running, yet all three are stopped, each exactly once.
    for (auto& skill : _skills) EXPECT_EQ(skill->stops, 1);
    EXPECT_EQ(_bosses->GetBoss(), nullptr);
    // Clearing the field removes the boss without counting as a kill, so no death is announced.
    EXPECT_EQ(_bossDeaths, 0);
    RunFrames(10);  // the freed boss is not called back by its skill's late answer
    _skills[0]->Finish();
    EXPECT_EQ(_uses, std::vector<int>{0});
}

TEST_F(BossTest, AnEndlessRunLongerThanItsBossListMeetsTheBossesAgainInOrder) {
    MonsterSpawnConfig second{"SecondBoss"};
    _chapter.BossConfigs = {&_bossKind, &second};
    // Starts the chapter again with the longer list, since the constructor already started and
    // stopped it with a single boss.
    _spawner->StartSpawnMonsters(_chapter);
    std::vector<const MonsterSpawnConfig*> met;
    // Each stop and continue moves on to the next boss. With two in the list, fights 0 to 4 take
    // entries 0, 1, 0, 1, 0, and the endless chapter never reports victory.
    for (int fight = 0; fight < 5; ++fight) {
        met.push_back(_spawner->GetBossConfig());
        EXPECT_FALSE(_spawner->CheckVictory());
        _spawner->StopSpawnMonsters();
        _spawner->ContinueSpawnMonsters();
    }
    EXPECT_EQ(met, (std::vector<const MonsterSpawnConfig*>{&_bossKind, &second, &_bossKind, &second,
                                                           &_bossKind}));
}

}  // namespace
}  // namespace battle::testing
