/*
 * Checks what an enchant costs and what it changes. The price tables call static functions and
 * need no world, while the EnchantTest cases start the inventory with the rules linked and enchant
 * the worn bow. An enchant takes gold and scrolls of the piece's own slot together. If either
 * falls short, the level, both stocks and the callback count must stay as they were.
 */
#include <gtest/gtest.h>

#include "economy_upgrades/UpgradesFixture.h"

namespace economy::testing {
namespace {

using save::NameField;

class EnchantTest : public UpgradesFixture {};

TEST(EnchantPrices, GoldByRarityGroupAndLevel) {
    const struct {
        EquipmentRarity rarity;
        int level;
        float gold;
    } cases[] = {
        {EquipmentRarity::Common, 0, 1000.0f},      {EquipmentRarity::Special, 14, 15000.0f},
        {EquipmentRarity::Common, 15, 15000.0f},  // 14 -> 15 and 15 -> 16 cost the same
        {EquipmentRarity::Special, 16, 16000.0f},   {EquipmentRarity::Rare, 0, 2000.0f},
        {EquipmentRarity::Rare, 20, 40000.0f},      {EquipmentRarity::Unique, 14, 30000.0f},
        {EquipmentRarity::Legendary, 14, 45000.0f}, {EquipmentRarity::Legendary, 15, 45000.0f},
        {EquipmentRarity::Epic, 21, 63000.0f},      {static_cast<EquipmentRarity>(6), 3, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(EnchantController::RequiredGold(c.rarity, c.level), c.gold)
            << "rarity " << static_cast<int>(c.rarity) << " level " << c.level;
}

TEST(EnchantPrices, ScrollsStepEveryThreeLevelsThenEveryTen) {
    const struct {
        int level;
        int scrolls;
    } cases[] = {{0, 1},   {2, 1},   {3, 2},   {5, 2},   {18, 7}, {19, 7},
                 {20, 15}, {29, 15}, {30, 20}, {39, 20}, {40, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(EnchantController::RequiredScrolls(c.level), c.scrolls) << "level " << c.level;
}

TEST_F(EnchantTest, ARarePieceSpendsExactlyItsGoldAndScroll) {
    InventoryController& inventory = BootWithUpgrades();
    RaiseTo(Bow(), EquipmentRarity::Rare);
    // RaiseTo upgrades the piece directly, past the inventory, so the stats have to be applied by
    // hand. Otherwise the damage read below would not yet include the Rare bow, and the factor
    // would be measured from the wrong base.
    inventory.ApplyEquipmentStats();
    int enchanted = 0;
    _enchants->OnEquipmentEnchanted.AddCallback([&] { ++enchanted; });
    SetGold(2000);
    Give(WeaponScroll, 1);
    EXPECT_FLOAT_EQ(_enchants->GetRequiredGold(Bow()), 2000.0f);
    EXPECT_EQ(_enchants->GetRequiredEnchantScrolls(Bow()), 1);
    const float before = _stats->Damage();
    inventory.EnchantEquipment(Bow());
    EXPECT_EQ(Bow().EnchantLevel(), 1);
    EXPECT_EQ(enchanted, 1);
    EXPECT_EQ(Gold(), 0);
    // A stack that is used up disappears from the inventory and does not stay behind with an
    // amount of 0.
    EXPECT_EQ(FindStack(WeaponScroll), nullptr);
    EXPECT_EQ(Stored(NameField::PlayerEquipment)[0]["EnchantLevel"], 1);
    // Rare weapon enchant: 3.5 % base multiplier per level on the damage.
    EXPECT_FLOAT_EQ(_stats->Damage(), before * 1.035f);
}

TEST_F(EnchantTest, ShortGoldOrScrollsChangeNothingAndRaiseNothing) {
    InventoryController& inventory = BootWithUpgrades();
    EnchantTo(Bow(), 3);  // 4000 gold and 2 scrolls for the next level
    int enchanted = 0;
    _enchants->OnEquipmentEnchanted.AddCallback([&] { ++enchanted; });
    SetGold(3999);
    Give(WeaponScroll, 2);
    EXPECT_FALSE(_enchants->CanBeEnchanted(Bow())) << "gold short by one";
    inventory.EnchantEquipment(Bow());
    EXPECT_EQ(Bow().EnchantLevel(), 3);
    EXPECT_EQ(Gold(), 3999);
    EXPECT_EQ(Scrolls(EquipmentSlot::Weapon), 2);

    SetGold(4000);
    // One of the two scrolls is taken away while the gold is now exact, so the scrolls are the
    // only thing that can refuse.
    inventory.SpendResource(ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon, 1);
    EXPECT_FALSE(_enchants->CanBeEnchanted(Bow())) << "one scroll short";
    inventory.EnchantEquipment(Bow());
    EXPECT_EQ(Bow().EnchantLevel(), 3);
    EXPECT_EQ(Gold(), 4000);
    EXPECT_EQ(Scrolls(EquipmentSlot::Weapon), 1);
    EXPECT_EQ(enchanted, 0);
    Give(WeaponScroll, 1);
    inventory.EnchantEquipment(Bow());
    EXPECT_EQ(Bow().EnchantLevel(), 4) << "exactly enough";
    EXPECT_EQ(enchanted, 1);
    // Scrolls of the weapon never pay for the boots.
    SetGold(100000);
    Give(WeaponScroll, 10);
    // Gold is plentiful here, so the refusal can only come from the boots having no scrolls of
    // their own.
    EXPECT_FALSE(_enchants->CanBeEnchanted(WornBoots()));
}

TEST_F(EnchantTest, TheNotificationSeesEveryOwnedPiece) {
    InventoryController& inventory = BootWithUpgrades();
    // Without gold no enchant is affordable, so the next checks depend on parts alone.
    SetGold(0);
    EXPECT_FALSE(inventory.CheckForShowNotification());
    // A piece in the bag, not worn, that could be upgraded.
    inventory.AddEquipment(NewPiece(Crossbow));
    Give(WeaponParts, 3);
    EXPECT_TRUE(inventory.CheckForShowNotification());
    // Taking the parts back rules out an upgrade before the enchant is tried.
    inventory.SpendResource(ResourceType::EquipmentPart, EquipmentSlot::Weapon, 3);
    EXPECT_FALSE(inventory.CheckForShowNotification());
    // Enchanting is enough on its own.
    SetGold(1000);
    // 1000 gold and one scroll are exactly what a Common piece at level 0 needs.
    Give(WeaponScroll, 1);
    EXPECT_TRUE(inventory.CheckForShowNotification());
}

}  // namespace
}  // namespace economy::testing
