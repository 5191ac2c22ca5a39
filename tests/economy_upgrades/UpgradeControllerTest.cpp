/*
 * Checks the upgrade of a piece to the next rarity, which is paid in parts of the piece's own
 * slot. Most tests hand parts to the inventory, call UpgradeEquipment on the worn bow and then
 * look at rarity, remaining parts, callback and store. RaiseTo brings the bow to a starting rarity
 * without paying, so that just the step under test goes through the rules.
 */
#include <gtest/gtest.h>

#include "economy_upgrades/UpgradesFixture.h"

namespace economy::testing {
namespace {

using save::NameField;

class UpgradeTest : public UpgradesFixture {};

TEST(UpgradePrices, PartsFollowTheRarityAndLegendaryIsTheEnd) {
    const struct {
        EquipmentRarity rarity;
        int parts;
    } cases[] = {
        {EquipmentRarity::Common, 3},
        {EquipmentRarity::Special, 9},
        {EquipmentRarity::Rare, 27},
        {EquipmentRarity::Unique, 164},
        {EquipmentRarity::Legendary, UpgradeController::UnreachableParts},
        {EquipmentRarity::Epic, UpgradeController::UnreachableParts},
        {static_cast<EquipmentRarity>(9), UpgradeController::UnreachableParts},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpgradeController::RequiredParts(c.rarity), c.parts)
            << "rarity " << static_cast<int>(c.rarity);
}

TEST_F(UpgradeTest, ExactlyThePartsOfTheSlotUpgradeAndTheStackDisappears) {
    InventoryController& inventory = BootWithUpgrades();
    int upgraded = 0;
    _upgrades->OnEquipmentUpgraded.AddCallback([&] { ++upgraded; });
    Give(WeaponParts, 3);
    inventory.UpgradeEquipment(Bow());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Special);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(FindStack(WeaponParts), nullptr);
    // The used-up stack leaves no record behind, so the stored list is empty and holds no entry
    // with amount 0.
    EXPECT_EQ(Stored(NameField::PlayerResources), nlohmann::json::array());
    EXPECT_EQ(Stored(NameField::PlayerEquipment)[0]["EquipmentRarity"], 1);
    // Special main Damage 20 plus the base 10; the stats follow without another call.
    EXPECT_FLOAT_EQ(_stats->Damage(), 30.0f);

    Persist();
    BootWithUpgrades();
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Special) << "survives a restart";
    ASSERT_EQ(Bow().Parameters().size(), 2u);
}

TEST_F(UpgradeTest, PartsOfAnotherSlotOrTooFewDoNothing) {
    InventoryController& inventory = BootWithUpgrades();
    int upgraded = 0;
    _upgrades->OnEquipmentUpgraded.AddCallback([&] { ++upgraded; });
    // 50 boots parts would pay many times over if slots were mixed up, and the two weapon parts
    // are one short of the 3 a Common piece needs.
    Give(BootsParts, 50);
    Give(WeaponParts, 2);
    EXPECT_FALSE(_upgrades->CanBeUpgraded(Bow()));
    inventory.UpgradeEquipment(Bow());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Common);
    EXPECT_EQ(Parts(EquipmentSlot::Weapon), 2);
    EXPECT_EQ(Parts(EquipmentSlot::Boots), 50);
    EXPECT_EQ(upgraded, 0);
}

TEST_F(UpgradeTest, UniqueNeeds164PartsAndLegendaryGoesNoFurther) {
    InventoryController& inventory = BootWithUpgrades();
    RaiseTo(Bow(), EquipmentRarity::Unique);
    // One part below the need, so the single part added next is what tips the check.
    Give(WeaponParts, 163);
    EXPECT_FALSE(_upgrades->CanBeUpgraded(Bow()));
    Give(WeaponParts, 1);
    inventory.UpgradeEquipment(Bow());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Legendary);
    EXPECT_EQ(FindStack(WeaponParts), nullptr);

    // This is as many parts as GetRequiredParts reports for a Legendary piece, so comparing
    // amounts alone would allow the upgrade. The end of the line has to be a rule of its own. The
    // number still fits a 32-bit int, whose largest value is 2147483647.
    Give(WeaponParts, 2000000000);
    EXPECT_FALSE(_upgrades->CanBeUpgraded(Bow()));
    EXPECT_EQ(_upgrades->GetRequiredParts(Bow()), 2000000000) << "shown as the need";
    inventory.UpgradeEquipment(Bow());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Legendary);
    // The refused upgrade must not take the parts either.
    EXPECT_EQ(Parts(EquipmentSlot::Weapon), 2000000000);
}

TEST_F(UpgradeTest, BecomingUniqueThroughTheRulesGrantsASkill) {
    InventoryController& inventory = BootWithUpgrades();
    // RaiseTo stops at Rare on purpose, so the step to Unique is made by UpgradeEquipment. The
    // check for None shows that the skill was not there before.
    RaiseTo(Bow(), EquipmentRarity::Rare);
    ASSERT_EQ(Bow().ItemSkill(), skills::PlayerSkillKey::None);
    Give(WeaponParts, 27);
    inventory.UpgradeEquipment(Bow());
    EXPECT_EQ(Bow().ItemSkill(), skills::PlayerSkillKey::LightningPlayerSkill);
    // The skill has to reach the store with the same upgrade, where it is kept as the number of
    // its key.
    EXPECT_EQ(Stored(NameField::PlayerEquipment)[0]["EquipmentSkillKey"],
              static_cast<int>(skills::PlayerSkillKey::LightningPlayerSkill));
}

TEST_F(UpgradeTest, WithoutTheRulesLinkedNothingUpgrades) {
    // The plain Boot never calls SetUpgradeControllers, and it leaves the fixture's _bank,
    // _upgrades and _enchants null. This test may therefore use only the inventory and Give, not
    // SetGold or the controllers.
    InventoryController& inventory = Boot();
    // Ten times the 3 parts a Common bow needs, so a lack of parts cannot be the reason nothing
    // happens.
    Give(WeaponParts, 30);
    inventory.UpgradeEquipment(Bow());
    EXPECT_EQ(Bow().EquipmentRarity(), EquipmentRarity::Common);
    EXPECT_FALSE(inventory.CheckForShowNotification());
}

}  // namespace
}  // namespace economy::testing
