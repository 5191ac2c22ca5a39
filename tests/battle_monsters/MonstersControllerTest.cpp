/*
 * Checks how monsters hurt the hero, take damage, die and leave the field, and how the tables and
 * content behind them behave. The fixture tests place monsters with AddMonster, then step the
 * battle with RunFrames or act on the controller directly, and compare the hero's health, the
 * death callbacks, the recorded loot calls, the kill count and the target lists. The tests at the
 * end need no battle: they cover type names, the id map and the loading of monster kinds and the
 * player view.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/chapters/MonsterKindSet.h"
#include "battle/monsters/MiniBoss.h"
#include "battle_monsters/BattleFieldFixture.h"
#include "battle_monsters/RecordingLoot.h"
#include "core/ConfigReader.h"
#include "engine/physics/Collider.h"

namespace battle::testing {
namespace {

// An ordinary monster that reports another class, which is enough to try the boss's loot without a
// real boss.
class StubBoss final : public Monster {
  public:
    MonsterClass GetMonsterClass() const override { return MonsterClass::Boss; }
};

// Records loot calls and death ids in order, and gives the hero 100000 health so that the hits of
// a test cannot kill and HitsTaken has a known start.
class MonstersControllerTest : public BattleFieldFixture {
  protected:
    MonstersControllerTest() {
        _monsters->SetLoot(&_loot);
        _monsters->OnMonsterDeath.AddCallback([this](int id) { _deaths.push_back(id); });
        SpawnHero();
        Hero().MaxHealth = Hero().Health = 100000;
    }
    // Takes one hit of the default monster damage 10 to cost 15 health, so 45 health lost reads as
    // 3 hits. Other damage values would upset the count.
    int HitsTaken() const { return (100000 - _players->GetPlayer()->Health) / 15; }

    RecordingLoot _loot;
    std::vector<int> _deaths;
};

TEST_F(MonstersControllerTest, ContactHitsAtOnceThenEveryAttackDelayAndAgainAfterBreaking) {
    Monster& monster = AddMonster({0.3f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_TRUE(monster.IsTouchingPlayer());
    EXPECT_EQ(HitsTaken(), 1);
    RunFrames(30);
    EXPECT_EQ(HitsTaken(), 1);
    // The hits fall at about 0, 1 and 2 s, so the 151 frames so far hold three.
    RunFrames(120);  // 2.5 s of contact in all
    EXPECT_EQ(HitsTaken(), 3);

    monster.GetMonsterView()->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    RunFrames(10);
    EXPECT_FALSE(monster.IsTouchingPlayer());
    monster.GetMonsterView()->GetTransform().SetPosition({0.3f, 0.0f, 0.0f});
    // The old rhythm would bring the next hit near 3 s, but about 2.7 s have passed: a new contact
    // hits at once.
    RunFrames(1);
    EXPECT_EQ(HitsTaken(), 4);
}

TEST_F(MonstersControllerTest, NothingMovesOrHitsWhilePaused) {
    Monster& toucher = AddMonster({0.3f, 0.0f, 0.0f});
    Monster& walker = AddMonster({10.0f, 0.0f, 0.0f}, 20.0f, 10.0f, 1.0f, 5.0f);
    RunFrames(1);
    ASSERT_EQ(HitsTaken(), 1);
    // Clock and engine time are stopped separately. Unpaused, 300 frames are 5 s, time for further
    // hits and for the walker to cover much of its way.
    _timer2.Pause();
    _engine.GetTime().SetTimeScale(0.0f);
    const engine::Vector3 before = walker.GetMonsterView()->GetTransform().Position();
    RunFrames(300);
    EXPECT_EQ(HitsTaken(), 1);
    EXPECT_EQ(walker.GetMonsterView()->GetTransform().Position(), before);
    EXPECT_TRUE(toucher.IsTouchingPlayer());

    _timer2.Unpause();
    _engine.GetTime().SetTimeScale(1.0f);
    RunFrames(60);
    EXPECT_LT(walker.GetMonsterView()->GetTransform().Position().x, before.x);
}

TEST_F(MonstersControllerTest, ChaseStopsOnTheTargetAndFacesIt) {
    engine::Transform& post = _engine.GetScene().CreateGameObject("Post").GetTransform();
    post.SetPosition({3.0f, 0.0f, 0.0f});
    Monster& monster = AddMonster({3.0f, 0.0f, 2.0f}, 20.0f, 10.0f, 1.0f, 10.0f);
    // A second Init swaps the hero for the post as the target.
    monster.Init(_timer2, {3.0f, 0.0f, 2.0f}, &post);
    // The way is 2 units, about 0.2 s at speed 10, so most of the 120 frames come after the
    // arrival; exact equality shows that the monster neither overshoots nor trembles around the
    // target.
    RunFrames(120);
    EXPECT_EQ(monster.GetMonsterView()->GetTransform().Position(), post.Position());
}

TEST_F(MonstersControllerTest, LeavingTheDestroyVolumeDespawnsWithoutDropOrKill) {
    Monster& monster = AddMonster({30.0f, 0.0f, 0.0f});
    const int id = monster.GetMonsterID();
    // One frame inside the volume lets the contact begin, without which there would be no leaving.
    RunFrames(1);
    monster.GetMonsterView()->GetTransform().SetPosition({60.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(_monsters->GetSpawnedMonstersBase().Count(), 0);
    // The death callback still fires, so listeners learn that the monster is gone, while kill
    // count and loot stay untouched.
    EXPECT_EQ(_deaths, std::vector<int>{id});
    EXPECT_EQ(_monsters->GetFrags(), 0);
    EXPECT_TRUE(_loot.calls.empty());
    EXPECT_EQ(_targets.LightningTargetCount(), 0);
}

TEST_F(MonstersControllerTest, DeathLootByClass) {
    struct Case {
        const char* name;
        MonsterClass monsterClass;
        std::vector<std::string> loot;
    };
    // Loot is compared in the order of the calls. The boss gives no exp; the mini-boss gives exp
    // and its own chest.
    const Case cases[] = {
        {"ordinary", MonsterClass::Standart, {"exp"}},
        {"mini-boss", MonsterClass::MiniBoss, {"exp", "food", "magnet", "miniboss chest"}},
        {"boss", MonsterClass::Boss, {"food", "magnet", "boss chest"}},
    };
    int frags = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps adding, so it is emptied per case; the kill count runs on, hence
        // ++frags.
        _loot.calls.clear();
        IMonster* monster = nullptr;
        if (c.monsterClass == MonsterClass::Standart) monster = &AddMonster({20.0f, 0.0f, 0.0f});
        if (c.monsterClass == MonsterClass::MiniBoss)
            monster = &AddMonster<MiniBoss>({20.0f, 0.0f, 0.0f});
        if (c.monsterClass == MonsterClass::Boss)
            monster = &AddMonster<StubBoss>({20.0f, 0.0f, 0.0f});
        _monsters->DealDamageToMonster(monster->GetMonsterID(), 100.0f);
        EXPECT_EQ(_loot.calls, c.loot);
        EXPECT_EQ(_monsters->GetFrags(), ++frags);
        EXPECT_EQ(_monsters->GetSpawnedMonstersBase().Count(), 0);
    }
}

TEST_F(MonstersControllerTest, DamageRules) {
    Monster& monster = AddMonster({20.0f, 0.0f, 0.0f}, 1000.0f);
    _monsters->DealDamageToMonster(monster.GetMonsterID() + 100000, 5000.0f);  // unknown id
    EXPECT_FALSE(monster.IsDead());
    _monsters->DealDamageToMonster(monster.GetMonsterID(), 10.0f);
    EXPECT_FLOAT_EQ(monster.GetHealth(), 990.0f);
    // The hit colours the view red at once; ten frames, about 0.17 s, are enough for it to return
    // to white.
    EXPECT_EQ(monster.GetMonsterView()->GetColor(), (engine::Color{1, 0, 0, 1}));
    RunFrames(10);
    EXPECT_EQ(monster.GetMonsterView()->GetColor(), engine::Color::White());

    monster.ApplyDamage(0.0f, true);  // a one-shot kills whatever the health
    EXPECT_TRUE(monster.IsDead());
    EXPECT_EQ(_monsters->GetFrags(), 1);
    monster.ApplyDamage(10.0f, false);  // ignored once dead
    EXPECT_EQ(_monsters->GetFrags(), 1);
}

// The ledger books the hit points a monster lost, not the hit's size: an overkill counts only
// what was left, a hit on the dead or on an unknown id counts nothing.
TEST_F(MonstersControllerTest, DamageIsBookedToItsSkillAsTheHealthLost) {
    using skills::PlayerSkillKey;
    Monster& tough = AddMonster({20.0f, 0.0f, 0.0f}, 1000.0f);
    Monster& weak = AddMonster({-20.0f, 0.0f, 0.0f}, 30.0f);
    struct Hit {
        const Monster* target;
        float damage;
        PlayerSkillKey source;
    };
    // Bow adds up to 250 + 50 = 300 and fire balls to 100; thunder finds 30 health left and books
    // 30 once. The key 99 matches no skill, and its 5 goes to None, so the total is 300 + 100 + 30
    // + 5 = 435.
    const Hit hits[] = {
        {&tough, 250.0f, PlayerSkillKey::BowPlayerSkill},
        {&tough, 100.0f, PlayerSkillKey::FireBallsPlayerSkill},
        {&tough, 50.0f, PlayerSkillKey::BowPlayerSkill},
        {&weak, 500.0f, PlayerSkillKey::ThunderPlayerSkill},    // overkill: 30 left
        {&weak, 500.0f, PlayerSkillKey::ThunderPlayerSkill},    // dead already
        {nullptr, 500.0f, PlayerSkillKey::ThunderPlayerSkill},  // unknown id
        {&tough, 5.0f, static_cast<PlayerSkillKey>(99)},        // no such key
    };
    for (const Hit& hit : hits)
        _monsters->DealDamageToMonster(hit.target ? hit.target->GetMonsterID() : 987654, hit.damage,
                                       hit.source);
    const DamageBySkill& ledger = _monsters->GetDamageBySkill();
    EXPECT_DOUBLE_EQ(ledger.Of(PlayerSkillKey::BowPlayerSkill), 300.0);
    EXPECT_DOUBLE_EQ(ledger.Of(PlayerSkillKey::FireBallsPlayerSkill), 100.0);
    EXPECT_DOUBLE_EQ(ledger.Of(PlayerSkillKey::ThunderPlayerSkill), 30.0);
    EXPECT_DOUBLE_EQ(ledger.Of(PlayerSkillKey::None), 5.0);
    EXPECT_DOUBLE_EQ(ledger.Total(), 435.0);
    // Largest sum first, and skills without damage are left out, which is why four entries remain.
    const std::vector<std::pair<PlayerSkillKey, double>> sorted = ledger.Sorted();
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].first, PlayerSkillKey::BowPlayerSkill);
    EXPECT_EQ(sorted[1].first, PlayerSkillKey::FireBallsPlayerSkill);
    EXPECT_EQ(sorted[2].first, PlayerSkillKey::ThunderPlayerSkill);
    EXPECT_EQ(sorted[3].first, PlayerSkillKey::None);

    _monsters->ResetDamageBySkill();
    EXPECT_EQ(_monsters->GetDamageBySkill().Total(), 0.0);
    EXPECT_TRUE(_monsters->GetDamageBySkill().Sorted().empty());
}

TEST_F(MonstersControllerTest, DeadViewReturnsToThePoolAfterTheDeathAnimation) {
    Monster& monster = AddMonster({20.0f, 0.0f, 0.0f});
    MonsterView* view = monster.GetMonsterView();
    _monsters->DealDamageToMonster(monster.GetMonsterID(), 100.0f);
    RunFrames(15);  // past the longest death delay
    EXPECT_TRUE(view->GetAnimator()->GetBool(MonsterView::DeathHash));
    // The collider is off while the view is still dying, so the corpse takes part in no contacts.
    EXPECT_FALSE(view->GetMonsterCollider()->IsEnabled());
    RunFrames(140);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    // The pool began empty, so the one idle view is this one, switched off and not destroyed.
    EXPECT_EQ(core::ObjectPool::Instance()->IdleCount(*_monsterTemplate), 1);
}

TEST_F(MonstersControllerTest, BombCountsEveryKillAndClearingCountsNone) {
    for (int i = 0; i < 4; ++i) AddMonster({20.0f, 0.0f, static_cast<float>(i)});
    RunFrames(1);
    _monsters->ApplyBomb();
    EXPECT_EQ(_monsters->GetFrags(), 4);
    EXPECT_EQ(_deaths.size(), 4u);
    EXPECT_EQ(_loot.calls.size(), 4u);

    for (int i = 0; i < 3; ++i) AddMonster({5.0f, 0.0f, static_cast<float>(i)});
    RunFrames(1);
    ASSERT_EQ(_targets.LightningTargetCount(), 3);
    // Clearing leaves kills and callbacks at 4 but has to empty the target lists too, or attacks
    // could pick monsters that are gone.
    _monsters->ClearAllMonsters();
    EXPECT_EQ(_monsters->GetFrags(), 4);
    EXPECT_EQ(_deaths.size(), 4u);
    EXPECT_EQ(_monsters->GetSpawnedMonstersBase().Count(), 0);
    EXPECT_EQ(_targets.LightningTargetCount(), 0);
    EXPECT_TRUE(_targets.MidrangeMonsters().empty());
}

TEST(MonsterTypesTest, NamesRoundTripAndUnknownNamesAreRefused) {
    // Walks the enum by number, so its values have to run from 0 without gaps.
    for (int i = 0; i < MonsterTypeCount; ++i) {
        auto type = static_cast<MonsterType>(i);
        EXPECT_EQ(ParseMonsterType(ToString(type)), type);
    }
    EXPECT_EQ(ParseMonsterSpeedType("VeryFast"), MonsterSpeedType::VeryFast);
    EXPECT_EQ(ParseMonsterSpawnType("Nest"), MonsterSpawnType::Nest);
    // Names are case-sensitive: "Weak" is the valid spelling.
    EXPECT_FALSE(ParseMonsterType("weak").has_value());
    EXPECT_FALSE(ParseMonsterSpeedType("").has_value());
}

TEST(FlatIdMapTest, InsertFindEraseKeepEveryOtherKeyReachable) {
    FlatIdMap<int> map;
    for (int id = 1; id <= 2000; id += 3) ASSERT_TRUE(map.Insert(id, id * 2));
    // Id 4 is taken: the insert is refused and its value has to stay 8, which the last loop
    // confirms.
    EXPECT_FALSE(map.Insert(4, 0));
    // Removes every second id, 1, 7, 13 and so on, 334 of the 667; the gaps must not hide the
    // rest.
    for (int id = 1; id <= 2000; id += 6) ASSERT_TRUE(map.Erase(id));
    EXPECT_FALSE(map.Erase(1));
    for (int id = 1; id <= 2000; id += 3) {
        const int* value = map.Find(id);
        if ((id - 1) % 6 == 0) {
            EXPECT_EQ(value, nullptr) << id;
        } else {
            ASSERT_NE(value, nullptr) << id;
            EXPECT_EQ(*value, id * 2);
        }
    }
}

TEST(MonsterKindsContentTest, EveryKindLoadsAndGetsAViewTemplate) {
    engine::Scene scene;
    auto reader = content::ConfigReader::FromFile(GROVE_CONTENT_DIR "/MonsterKinds.json");
    MonsterKindSet kinds;
    ASSERT_TRUE(MonsterKindSet::Load(reader, kinds)) << reader.Error();
    // Works on the loaded kinds and the same reader, so Load comes first.
    ASSERT_TRUE(MonsterViewBuilder::BuildAll(reader, kinds, scene)) << reader.Error();
    std::set<MonsterType> types;
    std::set<MonsterSpeedType> speeds;
    for (const auto& [key, kind] : kinds.Kinds()) {
        EXPECT_NE(kind->MonsterView, nullptr) << key;
        types.insert(kind->MonsterType);
        speeds.insert(kind->MonsterSpeedType);
    }
    EXPECT_EQ(types.size(), static_cast<size_t>(MonsterTypeCount));
    EXPECT_EQ(speeds.size(), static_cast<size_t>(MonsterSpeedTypeCount));
}

TEST(MonsterKindsContentTest, BadLookNamesTheFileAndPath) {
    engine::Scene scene;
    auto reader = content::ConfigReader::FromText(
        R"({"Kinds": {"Slime": {"Amount": 1, "AttackDelay": 1, "MonsterType": "Weak",
            "MonsterSpeedType": "Slow", "Look": {"BodyRadius": -1}}}})",
        "MonsterKinds.json");
    MonsterKindSet kinds;
    // Load passes although BodyRadius is -1: the look is checked later, in BuildAll.
    ASSERT_TRUE(MonsterKindSet::Load(reader, kinds)) << reader.Error();
    EXPECT_FALSE(MonsterViewBuilder::BuildAll(reader, kinds, scene));
    EXPECT_NE(reader.Error().find("MonsterKinds.json: $.Kinds.Slime.Look.BodyRadius"),
              std::string::npos)
        << reader.Error();
    EXPECT_EQ(kinds.Find("Slime")->MonsterView, nullptr);
}

TEST(PlayerViewContentTest, LoadsAndRefusesVolumesThatDoNotNest) {
    auto reader = content::ConfigReader::FromFile(GROVE_CONTENT_DIR "/PlayerView.json");
    PlayerViewSettings settings;
    ASSERT_TRUE(PlayerViewSettings::Load(reader, settings)) << reader.Error();
    EXPECT_FALSE(settings.MonsterSpawnPoints.empty());

    // Near 9 is wider than midrange 8; the error goes to the outer volume that fails to enclose
    // the inner one.
    auto bad = content::ConfigReader::FromText(
        R"({"BodyRadius": 0.5, "NearRadius": 9, "MidrangeRadius": 8, "FarRadius": 13,
            "DestroyRadius": 40, "MonsterSpawnPoints": [[0, 20]]})",
        "PlayerView.json");
    PlayerViewSettings untouched;
    EXPECT_FALSE(PlayerViewSettings::Load(bad, untouched));
    EXPECT_NE(bad.Error().find("PlayerView.json: $.MidrangeRadius"), std::string::npos)
        << bad.Error();
    // Still the default 4 and not the 9 from the text, so the failed load did not pass its values
    // on.
    EXPECT_FLOAT_EQ(untouched.NearRadius, 4.0f);
}

}  // namespace
}  // namespace battle::testing
