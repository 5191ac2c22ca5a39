/*
 * Runs the two aura skills, loaded from JSON text, against monsters placed at chosen distances
 * from the hero. Frames drive both halves of an aura: physics contacts decide which monsters are
 * in AffectedMonsters, and a timed pulse then hits those, which the fixture records in _hits. A
 * skill must be loaded before it is started, and a few frames must pass before its contacts can be
 * relied on. Tests that count pulses therefore run a short lead-in and then clear the hits or take
 * a baseline.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "skills/auras/DeadlyAuraPlayerSkill.h"
#include "skills/auras/DeadlyAuraPlayerSkillView.h"
#include "skills/auras/VampireAuraPlayerSkill.h"
#include "skills_auras/AuraFixture.h"

namespace skills {
namespace {

// Radius 2 at level 1, 4 at level 2; a pulse a second.
constexpr const char* DeadlyAura = R"({
    "type": "DeadlyAuraPlayerSkill", "playerSkillKey": "DeadlyAuraPlayerSkill",
    "skillName": "Skills/DeadlyAura", "skillIcon": "deadly_aura",
    "description": "Skills/DeadlyAuraDescription", "maxSkillLevel": 2,
    "canEvolve": true, "isInfinity": false,
    "evolutionRequiredSkillKey": "IncreaseHealthPlayerSkill",
    "evolutionSkillKey": "VampireAuraPlayerSkill",
    "damageConfig": [0.5, 0.8], "reloadConfig": [1.0, 1.0], "radiusConfig": [2.0, 4.0]
})";

// An evolution has a single level, so its values are plain numbers where the deadly aura has one
// list entry per level.
constexpr const char* VampireAura = R"({
    "type": "VampireAuraPlayerSkill", "playerSkillKey": "VampireAuraPlayerSkill",
    "skillName": "Skills/VampireAura", "skillIcon": "vampire_aura",
    "description": "Skills/VampireAuraDescription", "maxSkillLevel": 1,
    "canEvolve": false, "isInfinity": false,
    "damageConfig": 1.5, "reloadConfig": 0.5, "radiusConfig": 3.0
})";

class AuraTest : public testing::AuraFixture {
  protected:
    // The hero has to exist before a test loads a skill.
    AuraTest() { SpawnHero(); }
    DeadlyAuraPlayerSkill& StartDeadly() {
        DeadlyAuraPlayerSkill& aura = Load<DeadlyAuraPlayerSkill>(DeadlyAura);
        aura.StartUsingSkill();
        return aura;
    }
};

TEST_F(AuraTest, PulsesHitWhatStandsInTheRingOncePerReload) {
    battle::Monster& inside = Standing({1.0f, 0.0f, 0.0f});
    battle::Monster& outside = Standing({3.0f, 0.0f, 0.0f});
    DeadlyAuraPlayerSkill& aura = StartDeadly();
    RunFrames(5);  // the contacts come in at the next fixed step
    // Drops what was recorded during the lead-in, so the count below covers only the frames that
    // follow.
    _hits.clear();
    // At 60 frames a second this is three one-second reloads, with ten frames of slack for where
    // in its reload the count begins.
    RunFrames(60 * 3 + 10);
    EXPECT_EQ(HitsOn(inside.GetMonsterID()), 3);
    EXPECT_EQ(HitsOn(outside.GetMonsterID()), 0);
    ASSERT_FALSE(_hits.empty());
    // At level 1 the first entry of damageConfig applies.
    EXPECT_FLOAT_EQ(_hits.back().damage, 0.5f);
    EXPECT_EQ(aura.SkillLevel(), 1);
}

TEST_F(AuraTest, TheAuraForgetsTheDead) {
    battle::Monster& doomed = Standing({1.0f, 0.0f, 0.0f}, 5.0f);
    battle::Monster& survivor = Standing({-1.0f, 0.0f, 0.0f});
    DeadlyAuraPlayerSkill& aura = StartDeadly();
    RunFrames(5);
    ASSERT_EQ(aura.AffectedMonsters().size(), 2u);
    // The id is read while the monster is alive, so nothing below needs the object after its
    // death.
    const int doomedId = doomed.GetMonsterID();
    _monsters->DealDamageToMonster(doomedId, 100.0f);
    // No frame runs between the blow and this check: the death callback in the fixture calls
    // RemoveDeadMonster at once, without waiting for a contact to end.
    EXPECT_EQ(aura.AffectedMonsters(), std::vector<int>{survivor.GetMonsterID()});
    const int hitsBefore = HitsOn(doomedId);
    RunFrames(60 * 3);
    EXPECT_EQ(HitsOn(doomedId), hitsBefore) << "no pulse reaches a monster that died inside";
    EXPECT_GE(HitsOn(survivor.GetMonsterID()), 3);
}

TEST_F(AuraTest, ALevelUpGrowsTheRingInPlaceAndTakesInTheNewlyCovered) {
    // At distance 3 the monster is outside the first radius of 2 and inside the second of 4.
    battle::Monster& far = Standing({3.0f, 0.0f, 0.0f});
    DeadlyAuraPlayerSkill& aura = StartDeadly();
    RunFrames(5);
    auto* view = static_cast<DeadlyAuraPlayerSkillView*>(aura.AuraView());
    ASSERT_NE(view, nullptr);
    // The radius goes straight into the x and z scale, while the height stays 1.
    EXPECT_EQ(view->Ring()->LocalScale(), (engine::Vector3{2.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(aura.AffectedMonsters().empty());
    aura.LevelUpSkill();
    EXPECT_EQ(aura.AuraView(), view) << "the same ring, grown";
    EXPECT_EQ(view->Ring()->LocalScale(), (engine::Vector3{4.0f, 1.0f, 4.0f}));
    RunFrames(2);
    EXPECT_EQ(aura.AffectedMonsters(), std::vector<int>{far.GetMonsterID()});
    RunFrames(2);
    // Only four frames have passed since the level-up, far fewer than the 60 of a reload. Nothing
    // was in the ring before, so these hits must be from level 2.
    ASSERT_FALSE(_hits.empty()) << "a level-up ends the reload";
    EXPECT_FLOAT_EQ(_hits.back().damage, 0.8f);
}

TEST_F(AuraTest, AMonsterLeavingTheRingIsHitNoMore) {
    battle::Monster& walker = Standing({1.0f, 0.0f, 0.0f});
    DeadlyAuraPlayerSkill& aura = StartDeadly();
    RunFrames(5);
    ASSERT_EQ(aura.AffectedMonsters().size(), 1u);
    // Moving the transform puts the monster at 6, well past the radius of 2, in one step.
    walker.GetMonsterView()->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    RunFrames(2);
    EXPECT_TRUE(aura.AffectedMonsters().empty());
    // Counted after the exit is noticed, since a pulse may still land before that.
    const int hits = HitsOn(walker.GetMonsterID());
    RunFrames(120);
    EXPECT_EQ(HitsOn(walker.GetMonsterID()), hits);
}

TEST_F(AuraTest, AnEvolvedAuraIsGoneAndStaysSilentThroughPauses) {
    Standing({1.0f, 0.0f, 0.0f});
    DeadlyAuraPlayerSkill& aura = StartDeadly();
    RunFrames(5);
    aura.EvolveSkill();
    EXPECT_TRUE(aura.IsEvolved());
    EXPECT_EQ(aura.AuraView(), nullptr);
    EXPECT_TRUE(aura.AffectedMonsters().empty());
    // Continuing is the risky call: it must not start the pulse of an evolved aura again.
    aura.PauseUsingSkill();
    aura.ContinueUsingSkill();
    _hits.clear();
    RunFrames(120);
    EXPECT_TRUE(_hits.empty());
}

TEST_F(AuraTest, PausingHoldsThePulse) {
    battle::Monster& inside = Standing({1.0f, 0.0f, 0.0f});
    DeadlyAuraPlayerSkill& aura = StartDeadly();
    RunFrames(5);
    aura.PauseUsingSkill();
    const int hits = HitsOn(inside.GetMonsterID());
    // Three reloads' worth of frames, so a pulse that kept running would show.
    RunFrames(180);
    EXPECT_EQ(HitsOn(inside.GetMonsterID()), hits);
    aura.ContinueUsingSkill();
    // Longer than one full reload of 60 frames, so a pulse is due however much of the reload was
    // left at the pause.
    RunFrames(70);
    EXPECT_GT(HitsOn(inside.GetMonsterID()), hits);
}

TEST_F(AuraTest, TheVampireAuraKeepsItsFixedValuesAndTemplateSize) {
    // At 2.5 the monster is inside the configured radius of 3 but would be outside a radius of 2.
    battle::Monster& inside = Standing({2.5f, 0.0f, 0.0f});
    VampireAuraPlayerSkill& aura = Load<VampireAuraPlayerSkill>(VampireAura);
    EXPECT_TRUE(aura.IsEvolutionSkill());
    aura.StartUsingSkill();
    EXPECT_EQ(aura.SkillLevel(), 1);
    // Level 1 is the maximum here, so the call leaves the level as it is.
    aura.LevelUpSkill();
    EXPECT_EQ(aura.SkillLevel(), 1);
    RunFrames(60);
    // A reload of 0.5 seconds fits two pulses into these 60 frames.
    EXPECT_GE(HitsOn(inside.GetMonsterID()), 2);
    EXPECT_FLOAT_EQ(_hits.back().damage, 1.5f);
    aura.StopUsingSkill();
    EXPECT_EQ(aura.AuraView(), nullptr);
    EXPECT_TRUE(aura.AffectedMonsters().empty());
}

TEST(AuraConfigLoad, BadValuesNameTheirPath) {
    struct Case {
        const char* replace;
        const char* with;
        const char* path;
    };
    // A bad entry is reported with its index, while a list too short for the two levels, or
    // absent, is reported under the key alone. Each text to replace must match the configuration
    // exactly, or replace throws on the position that find returns.
    const Case cases[] = {
        {"\"radiusConfig\": [2.0, 4.0]", "\"radiusConfig\": [2.0, 0.5]", "$.radiusConfig[1]"},
        {"\"reloadConfig\": [1.0, 1.0]", "\"reloadConfig\": [1.0]", "$.reloadConfig"},
        {"\"damageConfig\": [0.5, 0.8],", "", "$.damageConfig"},
        {"\"damageConfig\": [0.5, 0.8]", "\"damageConfig\": [0.5, -1]", "$.damageConfig[1]"},
    };
    for (const Case& c : cases) {
        // Each case alters a fresh copy, so one bad value can't hide another.
        std::string text = DeadlyAura;
        text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
        content::ConfigReader reader = content::ConfigReader::FromText(text, "skill.json");
        PlayerSkillTypes::Load(reader.Root());
        EXPECT_FALSE(reader.Ok()) << c.path;
        EXPECT_NE(reader.Error().find(c.path), std::string::npos) << reader.Error();
    }
}

}  // namespace
}  // namespace skills
