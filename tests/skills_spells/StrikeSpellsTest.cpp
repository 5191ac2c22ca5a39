/*
 * Tests two skills that strike targets on a reload timer, lightning and its evolution thunder.
 * Both are loaded from JSON text into the fixture's field, where a monster's band decides whether
 * it can be targeted, and RunFrames or RunSeconds moves the clock. Hits land at the moment of the
 * cast and are recorded in _hits, while the bolts are shown over game time by views under the
 * skill parent. The tests therefore check damage and display separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "skills/spells/LightningBoltEffect.h"
#include "skills/spells/LightningPlayerSkill.h"
#include "skills/spells/LightningPlayerSkillView.h"
#include "skills/spells/ThunderPlayerSkill.h"
#include "skills/spells/ThunderPlayerSkillView.h"
#include "skills_spells/SkillFieldFixture.h"

namespace skills {
namespace {

using testing::SkillJson;

// One entry per level in each list: level 2 has width 0.2, damage 3.0 and a reload of 0.5 s.
const std::string LightningJson =
    SkillJson("LightningPlayerSkill", 2,
              R"("playerSkillView":[{"width":0.1},{"width":0.2}],"damageConfig":[2.0,3.0],)"
              R"("reloadConfig":[1.0,0.5])",
              "ThunderPlayerSkill");

// The strike count comes last and has no comma after it, because SkillJson adds the closing brace
// directly.
std::string ThunderJson(int strikes) {
    return SkillJson("ThunderPlayerSkill", 1,
                     R"("playerSkillView":{"width":0.3},"damageConfig":4.0,"reloadConfig":1.0,)"
                     R"("targetsConfig":)" +
                         std::to_string(strikes));
}

class StrikeSpellsTest : public testing::SkillFieldFixture {
  protected:
    template <class TView>
    std::vector<TView*> ShownViews() const {
        std::vector<TView*> views;
        // Passing false skips inactive objects, so a view that has gone back to its pool is not
        // counted.
        _skillParent->GetGameObject().GetComponentsInChildren(views, false);
        return views;
    }
};

TEST_F(StrikeSpellsTest, WithoutTargetsTheReloadStaysFullUntilAMonsterAppears) {
    LightningPlayerSkill& lightning = Load<LightningPlayerSkill>(LightningJson);
    ThunderPlayerSkill& thunder = Load<ThunderPlayerSkill>(ThunderJson(3));
    StrikeSkillBase* skills[] = {&lightning, &thunder};
    for (StrikeSkillBase* skill : skills) skill->StartUsingSkill();
    RunSeconds(3.0f);
    for (StrikeSkillBase* skill : skills) {
        // The timer stops at the reload time: after three seconds both skills read 1.0, not 3.0,
        // and are ready to strike.
        EXPECT_FLOAT_EQ(skill->ElapsedTime(), skill->ReloadTime());
    }
    EXPECT_TRUE(_hits.empty());

    // Band 0 enters the monster in the near and the far band, so one monster serves both skills.
    battle::Monster& monster = Monster({0.0f, 0.0f, 3.0f}, 0);
    RunFrames(1);
    EXPECT_EQ(HitsOn(monster.GetMonsterID()), 1 + 3) << "both strike on the first tick";
    for (StrikeSkillBase* skill : skills) EXPECT_LT(skill->ElapsedTime(), skill->ReloadTime());
}

TEST_F(StrikeSpellsTest, LightningHitsAtOnceAndShowsTheBoltOfItsLevel) {
    LightningPlayerSkill& lightning = Load<LightningPlayerSkill>(LightningJson, 2);
    battle::Monster& monster = Monster({0.0f, 0.0f, 3.0f}, 1);
    lightning.StartUsingSkill();
    RunFrames(1);
    ASSERT_EQ(HitsOn(monster.GetMonsterID()), 1);
    EXPECT_FLOAT_EQ(_hits.front().second, 3.0f);
    std::vector<LightningPlayerSkillView*> bolts = ShownViews<LightningPlayerSkillView>();
    ASSERT_EQ(bolts.size(), 1u);
    const LightningBoltEffect& bolt = *bolts.front()->GetLightningBolt();
    EXPECT_FLOAT_EQ(bolt.Width(), 0.2f) << "level 2's look";
    EXPECT_EQ(bolt.TriggerCount(), 1);
    EXPECT_EQ(bolt.GetDestination(),
              &monster.GetMonsterView()->GetPositionForArrow().GetGameObject());
    lightning.PauseUsingSkill();
    // The reload at level 2 is 0.5 s, so without the pause a second bolt could be out by now and
    // the pool would not be empty. The bolt already shown still runs out.
    RunSeconds(0.6f);
    EXPECT_TRUE(ShownViews<LightningPlayerSkillView>().empty()) << "back in the pool";
}

TEST_F(StrikeSpellsTest, AnEvolvedLightningStaysSilent) {
    LightningPlayerSkill& lightning = Load<LightningPlayerSkill>(LightningJson);
    Monster({0.0f, 0.0f, 3.0f}, 0);
    lightning.StartUsingSkill();
    lightning.EvolveSkill();
    lightning.PauseUsingSkill();
    lightning.ContinueUsingSkill();
    // Three seconds cover three reloads of 1.0 s with a target in range, so a skill that was still
    // active would have struck.
    RunSeconds(3.0f);
    EXPECT_TRUE(_hits.empty());
}

TEST_F(StrikeSpellsTest, ThunderWithMoreStrikesThanMonstersHitsEachAgain) {
    ThunderPlayerSkill& thunder = Load<ThunderPlayerSkill>(ThunderJson(5));
    const int a = Monster({0.0f, 0.0f, 3.0f}, 2).GetMonsterID();
    const int b = Monster({3.0f, 0.0f, 0.0f}, 2).GetMonsterID();
    Monster({-30.0f, 0.0f, 0.0f}, -1);  // outside the far band: never drawn
    thunder.StartUsingSkill();
    RunFrames(1);
    ASSERT_EQ(_hits.size(), 5u) << "every strike lands at the cast";
    // Five strikes over two monsters split 3 and 2. Which one gets the extra strike is left open,
    // so each needs at least two.
    EXPECT_GE(HitsOn(a), 2);
    EXPECT_GE(HitsOn(b), 2);
    for (const auto& hit : _hits) EXPECT_FLOAT_EQ(hit.second, 4.0f);
}

TEST_F(StrikeSpellsTest, ThunderReloadStandsStillWhileACastIsShown) {
    ThunderPlayerSkill& thunder = Load<ThunderPlayerSkill>(ThunderJson(5));
    Monster({0.0f, 0.0f, 3.0f}, 2);
    thunder.StartUsingSkill();
    RunFrames(1);
    ASSERT_TRUE(thunder.IsUsing());
    const float elapsed = thunder.ElapsedTime();
    RunSeconds(1.0f);  // five strikes take 1.5 s to show
    EXPECT_TRUE(thunder.IsUsing());
    EXPECT_FLOAT_EQ(thunder.ElapsedTime(), elapsed);
    ASSERT_EQ(ShownViews<ThunderPlayerSkillView>().size(), 1u);
    // A reload of 1.0 s that kept running would have come round by now and doubled the count to
    // ten.
    EXPECT_EQ(_hits.size(), 5u) << "no second cast";

    // Brings the total to 1.6 s, just past the 1.5 s that the five strikes need.
    RunSeconds(0.6f);
    EXPECT_FALSE(thunder.IsUsing());
    EXPECT_TRUE(ShownViews<ThunderPlayerSkillView>().empty()) << "back in its pool";
    RunFrames(1);
    EXPECT_GT(thunder.ElapsedTime(), elapsed) << "the reload runs again";
}

TEST_F(StrikeSpellsTest, ThunderKeepsShowingStrikesOnMonstersThatDied) {
    ThunderPlayerSkill& thunder = Load<ThunderPlayerSkill>(ThunderJson(2));
    // The fixture's callback records hits without taking health, so the test kills this monster
    // itself, with 10 damage against a health of 1.
    battle::Monster& weak = Monster({0.0f, 0.0f, 3.0f}, 2, 1.0f);
    thunder.StartUsingSkill();
    RunFrames(1);
    // The hits land at the cast; the second bolt follows on game time, after the death.
    _monsters->DealDamageToMonster(weak.GetMonsterID(), 10.0f);
    EXPECT_TRUE(weak.IsDead());
    // At 0.3 s a strike, as in the five-strike cast, two strikes need about 0.6 s, so two seconds
    // leave ample time.
    RunSeconds(2.0f);
    EXPECT_FALSE(thunder.IsUsing()) << "a cast on the dead still ends";
}

}  // namespace
}  // namespace skills
