#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/bosses/BossCageView.h"
#include "battle/monster_skills/BucketMonsterSkill.h"
#include "battle/monster_skills/BucketMonsterSkillView.h"
#include "battle/monster_skills/RaiseZombie.h"
#include "battle/monster_skills/ShockWaveMonsterSkill.h"
#include "battle/monster_skills/ShockWaveMonsterSkillView.h"
#include "battle/monster_skills/SkyFallMonsterSkill.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "skills_monster/MonsterSkillFixture.h"

namespace skills::testing {
namespace {

// The shared counter alone: a use that is over at once.
class InstantSkill final : public MonsterSkillBase {
  public:
    InstantSkill(float cooldown, bool startsCooling) : _startsCooling(startsCooling) {
        _skillCooldown = cooldown;
    }
    const char* TypeName() const override { return "InstantSkill"; }
    void BuildViews(engine::Scene&) override {}
    engine::Promise<> UseSkill(battle::IMonster& monster) override {
        if (!CanUse(monster)) return Done();
        ++Uses;
        engine::Promise<> use = BeginUse();
        FinishUse();
        return use;
    }
    int Uses = 0;

  protected:
    bool StartsCoolingDown() const override { return _startsCooling; }

  private:
    bool _startsCooling;
};

using MonsterSkillTest = MonsterSkillFixture;

TEST_F(MonsterSkillTest, TheCooldownCounterRunsFreelyFromItsStart) {
    struct Attempt {
        int secondsBefore;
        bool used;
    };
    struct Case {
        const char* name;
        bool startsCooling;
        std::vector<Attempt> attempts;  // cooldown 3 s
    };
    const std::vector<Case> cases = {
        // A full counter: usable at once, and the first tick ends the cooldown it started.
        {"full", false, {{0, true}, {0, false}, {1, true}}},
        // An empty counter, cooling: the first use waits a whole cooldown and one second.
        {"empty", true, {{0, false}, {3, false}, {1, true}}},
        // A use does not reset the counter: right after it wrapped a use waits 3 + 1 s, late
        // in its cycle only what is left of it.
        {"free running",
         false,
         {{0, true}, {1, true}, {3, false}, {1, true}, {6, true}, {1, false}, {1, true}}},
    };
    for (const Case& c : cases) {
        auto& skill = Bind(std::make_unique<InstantSkill>(3.0f, c.startsCooling));
        int uses = 0;
        for (std::size_t i = 0; i < c.attempts.size(); ++i) {
            for (int s = 0; s < c.attempts[i].secondsBefore; ++s) skill.SecondTick();
            EXPECT_TRUE(skill.UseSkill(*_boss).IsResolved());
            if (c.attempts[i].used) ++uses;
            EXPECT_EQ(skill.Uses, uses) << c.name << ", attempt " << i;
        }
    }
}

TEST_F(MonsterSkillTest, ADeadBossesSkillResolvesAtOnceAndDoesNothing) {
    using Factory = std::function<std::unique_ptr<MonsterSkillBase>()>;
    const std::vector<std::pair<const char*, Factory>> skills = {
        {"bucket", [] { return BucketMonsterSkill::Create(1.0f, 1.0f, 3.0f, 2.0f); }},
        {"shock wave", [] { return ShockWaveMonsterSkill::Create(1.0f, 1.0f, 5.0f, 1.0f); }},
        {"sky fall", [] { return SkyFallMonsterSkill::Create(1.0f, 0.5f, 0.5f, 3.0f); }},
        {"raise zombie", [] { return RaiseZombie::Create(1.0f, 3); }},
    };
    _boss->SetHealth(0.0f);
    _boss->KillMonster();
    for (const auto& [name, make] : skills) {
        MonsterSkillBase& skill = Bind(make());
        engine::Promise<> use = skill.UseSkill(*_boss);
        EXPECT_TRUE(use.IsResolved()) << name;
        EXPECT_FALSE(skill.IsInUse()) << name;
        Quarters(12);
        EXPECT_FLOAT_EQ(HeroLoss(), 0.0f) << name;
        EXPECT_EQ(LiveMonsters(), 1) << name;  // nobody summoned beside the dead boss
        _skill->StopUseSkill();
    }
}

}  // namespace
}  // namespace skills::testing
