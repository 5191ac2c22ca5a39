// Battles through the game's own start-up and container: chapter 1 with the bow held still and
// one spell or bucket taken as from a level-up, so every kill is the skill's.
#include <gtest/gtest.h>

#include <string>

#include "skills/registry/IPlayerSkill.h"
#include "support/StartedBattle.h"

namespace {

using skills::PlayerSkillKey;

class SpellBattle : public support::StartedBattle {
  public:
    explicit SpellBattle(std::uint64_t seed) : StartedBattle(seed, "spells") {}

    // Chapter 1, then the skill as a level-up would add it.
    skills::IPlayerSkill* Start(PlayerSkillKey key, bool evolution) {
        StartedBattle::Start(1);
        Skills().PlayerSkills().front()->PauseUsingSkill();  // the bow holds still

        skills::IPlayerSkill* skill = Provider().GetPlayerSkill(key, 0);
        if (evolution && skill) skill = Provider().GetEvolutionPlayerSkill(*skill);
        Skills().AddPlayerSkillInGame(skill);
        StartTicking();
        return skill;
    }
};

TEST(SpellsScenario, EverySpellAndBucketKillsMonstersOnItsOwn) {
    struct Case {
        PlayerSkillKey key;
        bool evolution;
    };
    const Case cases[] = {
        {PlayerSkillKey::FireBallsPlayerSkill, false},
        {PlayerSkillKey::FireBallsPlayerSkill, true},  // magic lights
        {PlayerSkillKey::LightningPlayerSkill, false},
        {PlayerSkillKey::LightningPlayerSkill, true},  // thunder
        {PlayerSkillKey::LavaBucketPlayerSkill, false},
        {PlayerSkillKey::LavaBucketPlayerSkill, true},  // magma bucket
    };
    std::uint64_t seed = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(skills::ToString(c.key)) + (c.evolution ? " evolved" : ""));
        SpellBattle battle(++seed);
        ASSERT_TRUE(battle.Ready());
        skills::IPlayerSkill* skill = battle.Start(c.key, c.evolution);
        ASSERT_NE(skill, nullptr) << "configured";
        int hits = 0;
        skill->OnMonsterHit.AddCallback([&hits](int, float) { ++hits; });
        int frames = 0;
        while (battle.Kills() < 3 && battle.Health() > 0 && frames < 60 * 60) {
            battle.RunFrame();
            ++frames;
        }
        EXPECT_GT(hits, 0);
        EXPECT_GE(battle.Kills(), 3) << "within a minute; frames " << frames;
    }
}

}  // namespace
