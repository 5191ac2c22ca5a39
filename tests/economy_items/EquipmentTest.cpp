/*
 * Follows a single piece of equipment through creation, upgrades, enchanting and restoring from a
 * save record. Pieces come from the fixture and are never added to the inventory, so everything
 * checked here is state of the piece itself. An upgrade raises the rarity, replaces the main
 * parameter and adds one extra, while an enchant raises only a level whose worth depends on the
 * rarity at the time it is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/items/SaveItemData.h"
#include "economy_items/ItemsFixture.h"

namespace economy::testing {
namespace {

class EquipmentTest : public ItemsFixture {
  protected:
    // Boot comes first because it sets up what NewPiece needs to create pieces.
    void SetUp() override { Boot(); }
};

TEST_F(EquipmentTest, ANewPieceIsCommonWithOnlyItsMainParameter) {
    IEquipment& bow = NewPiece(Bow);
    EXPECT_EQ(bow.ItemId(), Bow);
    EXPECT_EQ(bow.GetItemId(), Bow);
    EXPECT_EQ(bow.ItemType(), ItemType::Equipment);
    EXPECT_EQ(bow.ItemName2(), "Items/WeaponAA1/Name2");
    EXPECT_EQ(bow.Description(), "Items/WeaponAA1/Description");
    EXPECT_EQ(bow.ItemIcon2(), "icon2_WeaponAA1");
    EXPECT_EQ(bow.EquipmentRarity(), EquipmentRarity::Common);
    EXPECT_EQ(bow.EnchantLevel(), 0);
    EXPECT_FALSE(bow.IsEquiped());
    EXPECT_EQ(bow.ItemSkill(), skills::PlayerSkillKey::None);
    EXPECT_EQ(bow.EquipmentSlot(), EquipmentSlot::Weapon);
    EXPECT_EQ(bow.MainParameter(), ParameterType::Damage);
    // These are the kinds an extra may have, not parameters the piece already has; the list below
    // holds just the main one.
    EXPECT_EQ(bow.ParametersList(),
              (std::vector<ParameterType>{ParameterType::Speed, ParameterType::Armor}));
    EXPECT_EQ(
        bow.Parameters(),
        (std::vector<EquipmentParameters>{{10.0f, StatModifyerType::Base, ParameterType::Damage}}));
}

TEST_F(EquipmentTest, UpgradingToUniqueKeepsEachExtraAtItsRollRarityAndRaisesTheSkillOnce) {
    IEquipment& bow = NewPiece(Bow);
    // Records the rarity at each call, which shows both how often the event fires and that the
    // rarity is already raised when it does.
    std::vector<EquipmentRarity> raisedAt;
    bow.OnAddEquipmentSkill.AddCallback(
        [&](IEquipment& piece) { raisedAt.push_back(piece.EquipmentRarity()); });
    for (int i = 0; i < 3; ++i) bow.Upgrade();

    EXPECT_EQ(bow.EquipmentRarity(), EquipmentRarity::Unique);
    // The main value is replaced at each step, from 10 up to 40, while the extras pile up. Each
    // keeps the value of the rarity it was gained at, so the 2 from Special stays 2 at Unique. The
    // main parameter stays first.
    EXPECT_EQ(bow.Parameters(),
              (std::vector<EquipmentParameters>{
                  {40.0f, StatModifyerType::Base, ParameterType::Damage},          // main at Unique
                  {2.0f, StatModifyerType::BaseMultiplier, ParameterType::Speed},  // Special
                  {3.0f, StatModifyerType::BaseMultiplier, ParameterType::Speed},  // Rare
                  {4.0f, StatModifyerType::BaseMultiplier, ParameterType::Speed},  // Unique
              }));
    EXPECT_EQ(raisedAt, (std::vector<EquipmentRarity>{EquipmentRarity::Unique}));

    bow.Upgrade();
    EXPECT_EQ(bow.EquipmentRarity(), EquipmentRarity::Legendary);
    EXPECT_EQ(raisedAt.size(), 1u) << "only the step to Unique grants a skill";
}

TEST_F(EquipmentTest, EnchantInformationFollowsTheCurrentRarity) {
    IEquipment& bow = NewPiece(Bow);
    bow.Enchant();
    bow.Enchant();
    EXPECT_EQ(bow.EnchantLevel(), 2);
    // The value is for a single level: at level 2 it is still 2.5, not 5. Whoever applies it
    // multiplies by the level.
    EXPECT_FLOAT_EQ(bow.GetEnchantInformation().Value, 2.5f);
    EXPECT_EQ(bow.GetEnchantInformation().ModifyerType, StatModifyerType::BaseMultiplier);
    bow.Upgrade();
    EXPECT_FLOAT_EQ(bow.GetEnchantInformation().Value, 3.0f);
    EXPECT_EQ(bow.EnchantLevel(), 2) << "an upgrade keeps the enchant level";
}

TEST_F(EquipmentTest, SavedStateReplacesTheFreshOneWholesale) {
    // Every field differs from what a new bow would have, and the Armor parameter doesn't even
    // match the bow's main kind. Anything recomputed from the configuration instead of taken from
    // the record would be noticed.
    SaveEquipmentData record;
    record.ItemId = Bow;
    record.EnchantLevel = 7;
    record.EquipmentRarity = static_cast<int>(EquipmentRarity::Legendary);
    record.IsEquiped = true;
    record.EquipmentSkillKey = static_cast<int>(skills::PlayerSkillKey::ThunderPlayerSkill);
    record.Parameters = {{55.0f, StatModifyerType::Add, ParameterType::Armor}};
    IEquipment& bow = NewPiece(Bow);
    bow.InitializeSaveData(record);
    EXPECT_EQ(bow.EnchantLevel(), 7);
    EXPECT_EQ(bow.EquipmentRarity(), EquipmentRarity::Legendary);
    EXPECT_TRUE(bow.IsEquiped());
    EXPECT_EQ(bow.ItemSkill(), skills::PlayerSkillKey::ThunderPlayerSkill);
    // Equality also shows that the fresh Damage 10 was replaced and not kept beside the stored
    // entry.
    EXPECT_EQ(bow.Parameters(), record.Parameters) << "the stored main parameter wins too";
}

TEST_F(EquipmentTest, EveryCreateIsAFreshPiece) {
    IEquipment& first = NewPiece(Bow);
    IEquipment& second = NewPiece(Bow);
    // Upgrading one piece shows that no state is shared through the configuration.
    first.Upgrade();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.EquipmentRarity(), EquipmentRarity::Common);
}

}  // namespace
}  // namespace economy::testing
