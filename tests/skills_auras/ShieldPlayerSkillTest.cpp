/*
 * Checks the two shields through the damage the hero takes and the charges the skill holds. A hit
 * sent to the player controller is reduced according to the charges present and uses one up;
 * frames bring charges back. The controller has its own charge count and multiplier, which must
 * follow the skill when it stops or evolves. The spiked shield also stores part of the damage it
 * meets and releases it on nearby monsters when its last charge goes.
 */
#include <gtest/gtest.h>

#include "skills/auras/MagicShieldPlayerSkill.h"
#include "skills/auras/SpikedShieldPlayerSkill.h"
#include "skills/auras/SpikedShieldPlayerSkillView.h"
#include "skills_auras/AuraFixture.h"

namespace skills {
namespace {

// Two charges of 20 % each, one back per second.
constexpr const char* MagicShield = R"({
    "type": "MagicShieldPlayerSkill", "playerSkillKey": "MagicShieldPlayerSkill",
    "skillName": "Skills/MagicShield", "skillIcon": "magic_shield",
    "description": "Skills/MagicShieldDescription", "maxSkillLevel": 2,
    "canEvolve": true, "isInfinity": false,
    "evolutionRequiredSkillKey": "GoldApplePlayerSkill",
    "evolutionSkillKey": "SpikedShieldPlayerSKill",
    "chargeTimeConfig": [1.0, 0.5], "maxChargesAmountConfig": [2, 3],
    "blockPowerConfig": [20.0, 20.0]
})";

// The conversion of 1.5 is shared among the three charges, so each hit met with a charge stores
// 0.5 of its damage.
constexpr const char* SpikedShield = R"({
    "type": "SpikedShieldPlayerSkill", "playerSkillKey": "SpikedShieldPlayerSKill",
    "skillName": "Skills/SpikedShield", "skillIcon": "spiked_shield",
    "description": "Skills/SpikedShieldDescription", "maxSkillLevel": 1,
    "canEvolve": false, "isInfinity": false,
    "chargeTimeConfig": 1.0, "maxChargesAmountConfig": 3, "blockPowerConfig": 10.0,
    "maxDamageConversionConfig": 1.5
})";

class ShieldTest : public testing::AuraFixture {
  protected:
    ShieldTest() { SpawnHero(); }
    // Frames until the shield holds `charges`, at most `frames` of them.
    void RunUntilCharges(const ShieldSkillBase& shield, int charges, int frames = 600) {
        // Stops on the very frame the charge arrives, so hardly any of the next recharge has run
        // when the caller goes on. The limit keeps a shield that never charges from hanging the
        // test; a failed ASSERT leaves only this helper, not the calling test.
        for (int i = 0; i < frames && shield.ChargesAmount() < charges; ++i) RunFrames(1);
        ASSERT_EQ(shield.ChargesAmount(), charges);
    }
    // A raw hit of 10 on an unarmoured hero is 15 before the shield.
    int HealthLostTo(float damage) {
        // Health is read around the real damage call, so the result includes the multiplier the
        // shield has set. A null attacker is enough here.
        const int before = Hero().Health;
        _players->RecieveDamage(nullptr, damage);
        return before - Hero().Health;
    }
};

TEST_F(ShieldTest, TwoChargesAtTwentyReduceTheHitsToSixtyThenEightyPercent) {
    MagicShieldPlayerSkill& shield = Load<MagicShieldPlayerSkill>(MagicShield);
    shield.StartUsingSkill();
    EXPECT_EQ(shield.ChargesAmount(), 1) << "a shield starts with one charge";
    RunUntilCharges(shield, 2);
    // The hit is reduced by the charges held before it uses one up: two at 20 % leave 0.6, then
    // one leaves 0.8.
    EXPECT_EQ(HealthLostTo(10.0f), 9);  // 15 x 0.6
    EXPECT_EQ(shield.ChargesAmount(), 1);
    EXPECT_EQ(HealthLostTo(10.0f), 12);  // 15 x 0.8
    EXPECT_EQ(shield.ChargesAmount(), 0);
    EXPECT_FALSE(shield.IsShieldShown());
    // The view is gone as soon as the last charge is spent, without a frame in between.
    EXPECT_EQ(shield.ShieldView(), nullptr);
    EXPECT_EQ(HealthLostTo(10.0f), 15) << "a broken shield softens nothing";
}

TEST_F(ShieldTest, ABrokenShieldReturnsAfterOneFullChargeTime) {
    MagicShieldPlayerSkill& shield = Load<MagicShieldPlayerSkill>(MagicShield);
    shield.StartUsingSkill();
    RunFrames(50);  // most of a recharge toward the second charge
    HealthLostTo(10.0f);
    ASSERT_EQ(shield.ChargesAmount(), 0);
    // Had the 50 earlier frames counted, the charge would have come back after about ten; still
    // having none after 55 shows the restart.
    RunFrames(55);  // less than a second: the recharge started over from nothing
    EXPECT_EQ(shield.ChargesAmount(), 0);
    EXPECT_EQ(shield.ShieldView(), nullptr);
    // Now 65 frames since the break, just past the full second.
    RunFrames(10);
    EXPECT_EQ(shield.ChargesAmount(), 1);
    EXPECT_NE(shield.ShieldView(), nullptr) << "the bubble is back with the charge";
    EXPECT_FLOAT_EQ(_players->GetMagicShieldMultiplier(), 0.8f);
}

TEST_F(ShieldTest, ALevelUpKeepsTheChargesHeld) {
    MagicShieldPlayerSkill& shield = Load<MagicShieldPlayerSkill>(MagicShield);
    shield.StartUsingSkill();
    RunUntilCharges(shield, 2);
    shield.LevelUpSkill();
    // The two charges stay though the maximum rises from 2 to 3; the level-up neither empties nor
    // fills the shield.
    EXPECT_EQ(shield.ChargesAmount(), 2);
    EXPECT_EQ(shield.MaxChargesAmount(), 3);
    EXPECT_FLOAT_EQ(shield.ChargeTime(), 0.5f);
}

TEST_F(ShieldTest, StoppingOrEvolvingTakesTheChargesAway) {
    MagicShieldPlayerSkill& shield = Load<MagicShieldPlayerSkill>(MagicShield);
    shield.StartUsingSkill();
    shield.EvolveSkill();
    EXPECT_TRUE(shield.IsEvolved());
    EXPECT_EQ(_players->GetMagicShieldCharges(), 0);
    // A multiplier of 1 means that hits reach the hero unreduced.
    EXPECT_FLOAT_EQ(_players->GetMagicShieldMultiplier(), 1.0f);
    // A pause and its end must not set the recharge going again; the 180 frames after it are three
    // full charge times.
    shield.PauseUsingSkill();
    shield.ContinueUsingSkill();
    RunFrames(180);
    EXPECT_EQ(shield.ChargesAmount(), 0) << "an evolved shield never recharges";
}

TEST_F(ShieldTest, TheSpikedShieldExplodesWithHalfOfSixtyOnEveryMonsterItTouches) {
    // The distances 2, 4 and 8 bracket the blast: the first two must be reached, the last must
    // not.
    battle::Monster& near = Standing({2.0f, 0.0f, 0.0f});
    battle::Monster& edge = Standing({0.0f, 0.0f, -4.0f});
    battle::Monster& beyond = Standing({8.0f, 0.0f, 0.0f});
    SpikedShieldPlayerSkill& shield = Load<SpikedShieldPlayerSkill>(SpikedShield);
    shield.StartUsingSkill();
    RunUntilCharges(shield, 3);
    // Three hits use up exactly the three charges, and the last one sets off the explosion. What
    // is stored comes from the raw 10 + 20 + 30 = 60, not from the health the hero loses.
    for (float hit : {10.0f, 20.0f, 30.0f}) _players->RecieveDamage(nullptr, hit);
    EXPECT_EQ(shield.ChargesAmount(), 0);
    EXPECT_FLOAT_EQ(shield.AccumulatedDamage(), 30.0f);  // 1.5 / 3 x 60
    // The view is fetched while the explosion runs, because ShieldView is null once it has ended
    // and the radius is still read below.
    auto* view = static_cast<SpikedShieldPlayerSkillView*>(shield.ShieldView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsDetonating());
    // Long enough for the blast to finish, yet shorter than the 60 frames of a charge time, so a
    // new charge can't bring a shield back before the checks.
    RunFrames(40);
    EXPECT_EQ(HitsOn(near.GetMonsterID()), 1);
    EXPECT_EQ(HitsOn(edge.GetMonsterID()), 1);
    EXPECT_EQ(HitsOn(beyond.GetMonsterID()), 0);
    // The stored damage isn't divided: both monsters take the full 30.
    for (const Hit& hit : _hits) EXPECT_FLOAT_EQ(hit.damage, 30.0f);
    EXPECT_FLOAT_EQ(shield.AccumulatedDamage(), 0.0f);
    EXPECT_FLOAT_EQ(view->ExplosionRadiusNow(), 0.0f);
    EXPECT_EQ(shield.ShieldView(), nullptr) << "the spent shield is returned";
}

TEST_F(ShieldTest, TheSpikedShieldStoresNothingWithoutACharge) {
    SpikedShieldPlayerSkill& shield = Load<SpikedShieldPlayerSkill>(SpikedShield);
    shield.StartUsingSkill();
    // Stopping removes the charge the shield started with; with it, the hit of 10 below would have
    // stored 5.
    shield.StopUsingSkill();
    _players->RecieveDamage(nullptr, 10.0f);
    EXPECT_FLOAT_EQ(shield.AccumulatedDamage(), 0.0f);
    EXPECT_EQ(_players->GetMagicShieldCharges(), 0);
}

TEST(ShieldConfigLoad, ABlockThatWouldHealTheHeroIsRefused) {
    std::string text = MagicShield;
    const std::string block = "\"blockPowerConfig\": [20.0, 20.0]";
    // Level 2 allows three charges, and 3 x 40 % is 120 %, which would turn the multiplier into
    // -0.2. The original 3 x 20 % leaves 0.4, so only the second entry is at fault.
    text.replace(text.find(block), block.size(), "\"blockPowerConfig\": [20.0, 40.0]");
    content::ConfigReader reader = content::ConfigReader::FromText(text, "skill.json");
    PlayerSkillTypes::Load(reader.Root());
    EXPECT_NE(reader.Error().find("$.blockPowerConfig[1]"), std::string::npos) << reader.Error();
}

}  // namespace
}  // namespace skills
