/*
 * Exercises the player's inventory from loading through changes to the saved JSON and the
 * resulting player stats. Boot loads whatever the save system holds, or puts on the default outfit
 * when no equipment is stored, and Persist carries the saved values over to the next Boot. Adding
 * or spending a resource writes the save at once, while a plain load of a fresh profile writes
 * nothing, so a null stored value means that no save has happened yet. Stats are read from the
 * shared stats object after the pieces have been applied to it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/items/SaveItemData.h"
#include "economy_items/ItemsFixture.h"
#include "engine/log/Log.h"

namespace economy::testing {
namespace {

using save::NameField;

class InventoryTest : public ItemsFixture {
  protected:
    // The owned pieces as their save records, for comparing whole inventories.
    std::vector<SaveEquipmentData> Records() const {
        // Copies values out of the pieces, so the result can be compared with the pieces of a
        // later Boot, which are other objects.
        std::vector<SaveEquipmentData> out;
        for (const IEquipment* piece : _inventory->PlayerEquipment())
            out.push_back({piece->GetItemId(), piece->EnchantLevel(),
                           static_cast<int>(piece->EquipmentRarity()), piece->IsEquiped(),
                           static_cast<int>(piece->ItemSkill()), piece->Parameters()});
        return out;
    }
    // The same kind of copy for resource stacks; the order of the list is part of the comparison.
    std::vector<SaveResourceData> Stacks() const {
        std::vector<SaveResourceData> out;
        for (const IResource* stack : _inventory->PlayerResources())
            out.push_back({stack->ItemId(), stack->Amount()});
        return out;
    }
};

TEST_F(InventoryTest, AFreshProfileWearsTheOutfitAndTheFirstSaveWritesIt) {
    InventoryController& inventory = Boot();
    ASSERT_EQ(inventory.PlayerEquipment().size(), 2u);
    EXPECT_EQ(inventory.PlayerEquipment()[0]->ItemId(), Bow);
    EXPECT_EQ(inventory.PlayerEquipment()[1]->ItemId(), Boots);
    // Compares the two lists element by element, so the worn pieces must be the same objects in
    // the same order as the owned ones.
    EXPECT_EQ(inventory.EquippedItems(), inventory.PlayerEquipment());
    EXPECT_TRUE(inventory.PlayerEquipment()[0]->IsEquiped());
    EXPECT_TRUE(inventory.PlayerResources().empty());
    EXPECT_TRUE(Stored(NameField::PlayerEquipment).is_null()) << "nothing saved at load";

    int notified = 0;
    inventory.OnUpdateNotification.AddCallback([&] { ++notified; });
    inventory.SavePlayerItems();
    EXPECT_EQ(notified, 1);
    // Spells out the stored form, with its exact key names and with enums as numbers. A renamed
    // key or a renumbered enum fails here before it makes existing saves unreadable.
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"ItemId": "WeaponAA1", "EnchantLevel": 0, "EquipmentRarity": 0, "IsEquiped": true,
         "EquipmentSkillKey": 13, "Parameters": [{"Value": 10.0, "Modifyer": 1, "Type": 0}]},
        {"ItemId": "BootsAAA1", "EnchantLevel": 0, "EquipmentRarity": 0, "IsEquiped": true,
         "EquipmentSkillKey": 13, "Parameters": [{"Value": 5.0, "Modifyer": 2, "Type": 3}]}])");
    EXPECT_EQ(Stored(NameField::PlayerEquipment), expected);
    // A save with no resources writes an empty list, which differs from the null seen before the
    // first save.
    EXPECT_EQ(Stored(NameField::PlayerResources), nlohmann::json::array());
}

TEST_F(InventoryTest, StacksMergeByIdAndTheAddedObjectIsNotKept) {
    InventoryController& inventory = Boot();
    inventory.AddResource(NewStack(WeaponParts, 5));
    // The reference is kept so that its address can be compared with the stack held by the
    // inventory. The 3 units are folded into the stack of 5, and the caller's object stays outside
    // the list.
    IResource& added = NewStack(WeaponParts, 3);
    inventory.AddResource(added);
    ASSERT_EQ(inventory.PlayerResources().size(), 1u);
    EXPECT_NE(inventory.PlayerResources()[0], &added);
    EXPECT_EQ(inventory.GetResourceAmount(ResourceType::EquipmentPart, EquipmentSlot::Weapon), 8);
    EXPECT_EQ(Stored(NameField::PlayerResources),
              nlohmann::json::parse(R"([{"ItemId": "PartWeap1", "Amount": 8}])"));
}

TEST_F(InventoryTest, AStackSpentToZeroDisappearsFromTheListAndTheSave) {
    InventoryController& inventory = Boot();
    inventory.AddResource(NewStack(BootsParts, 3));
    inventory.AddResource(NewStack(TicketA, 1));
    // With a slot the count is honoured: all 3 boots parts go in one call and the stack is
    // removed.
    inventory.SpendResource(ResourceType::EquipmentPart, EquipmentSlot::Boots, 3);
    EXPECT_EQ(FindStack(BootsParts), nullptr);
    // A plain spend takes exactly one unit whatever the count says.
    inventory.AddResource(NewStack(TicketA, 2));
    // 1 + 2 tickets make 3. Asking for 5 still takes one and leaves 2, and the two calls below use
    // those up.
    inventory.SpendResource(ResourceType::Ticket, 5);
    EXPECT_EQ(inventory.GetResourceAmount(ResourceType::Ticket), 2);
    inventory.SpendResource(ResourceType::Ticket, 1);
    inventory.SpendResource(ResourceType::Ticket, 1);
    EXPECT_TRUE(inventory.PlayerResources().empty());
    EXPECT_EQ(Stored(NameField::PlayerResources), nlohmann::json::array());
}

TEST_F(InventoryTest, PlainAndSlotBasedStacksAreSeparate) {
    InventoryController& inventory = Boot();
    inventory.AddResource(NewStack(WeaponParts, 4));
    inventory.AddResource(NewStack(BootsParts, 6));
    inventory.AddResource(NewStack(TicketB, 2));
    struct Case {
        int actual;
        int expected;
        const char* what;
    };
    // The amounts are read while the array is built, so every resource must be added above it. The
    // overload with a slot looks only at slot-based stacks and the one without only at plain ones;
    // a lookup on the wrong side gives 0 instead of an error.
    const Case cases[] = {
        {inventory.GetResourceAmount(ResourceType::Ticket), 2, "plain tickets"},
        {inventory.GetResourceAmount(ResourceType::EquipmentPart), 0, "no plain parts"},
        {inventory.GetResourceAmount(ResourceType::EquipmentPart, EquipmentSlot::Boots), 6,
         "boots parts"},
        {inventory.GetResourceAmount(ResourceType::EquipmentPart, EquipmentSlot::Gloves), 0,
         "no gloves parts"},
        {inventory.GetResourceAmount(ResourceType::Ticket, EquipmentSlot::Weapon), 0,
         "tickets are not slot-based"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    // The limit is inclusive: 4 parts are enough for 4 but not for 5.
    EXPECT_TRUE(inventory.IsEnoughResource(ResourceType::EquipmentPart, EquipmentSlot::Weapon, 4));
    EXPECT_FALSE(inventory.IsEnoughResource(ResourceType::EquipmentPart, EquipmentSlot::Weapon, 5));
    EXPECT_FALSE(inventory.IsEnoughResource(ResourceType::EquipmentPart, 1));
}

TEST_F(InventoryTest, SpendingAStackThatDoesNotExistChangesNothing) {
    InventoryController& inventory = Boot();
    engine::LogCapture log;
    inventory.SpendResource(ResourceType::Ticket, 1);
    inventory.SpendResource(ResourceType::EquipmentPart, EquipmentSlot::Boots, 1);
    // One error for each refused spend, from both the plain and the slot-based overload.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // Still null, not an empty list: a spend that finds no stack returns without saving.
    EXPECT_TRUE(Stored(NameField::PlayerResources).is_null());
}

TEST_F(InventoryTest, EnchantLevelsAddTheirBonusToTheMainParameter) {
    InventoryController& inventory = Boot();
    EXPECT_FLOAT_EQ(_stats->Damage(), 20.0f) << "base 10 + the bow's 10";
    IEquipment& bow = *inventory.PlayerEquipment()[0];
    // Enchanting changes the piece; ApplyEquipmentStats then carries the change into the player's
    // stats, so it has to run before they are read.
    for (int i = 0; i < 4; ++i) bow.Enchant();
    inventory.ApplyEquipmentStats();
    // 4 × 2.5 BaseMultiplier on Damage: (10 + 10) × (1 + 0.10).
    EXPECT_FLOAT_EQ(_stats->Damage(), 22.0f);
    // The boots: main Speed 5 % plus their enchant at level 0.
    EXPECT_FLOAT_EQ(_stats->Speed(), 5.25f);

    bow.Upgrade();  // main 20 at Special, extra Speed 2 %
    inventory.ApplyEquipmentStats();
    // At Special each enchant level gives 3 % instead of 2.5 %, and the four levels already gained
    // use the new value: 30 × 1.12 = 33.6.
    EXPECT_FLOAT_EQ(_stats->Damage(), (10.0f + 20.0f) * (1.0f + 4 * 0.03f));
    // Percentages on one stat are summed before they multiply: 5 % from the boots and 2 % from the
    // bow's extra give 5 × 1.07 = 5.35, not 5 × 1.05 × 1.02.
    EXPECT_FLOAT_EQ(_stats->Speed(), 5.0f * 1.07f);
}

TEST_F(InventoryTest, EquippingReplacesThePieceOfTheSameSlot) {
    InventoryController& inventory = Boot();
    IEquipment& crossbow = NewPiece(Crossbow);
    crossbow.Upgrade();  // main Damage 20
    inventory.AddEquipment(crossbow);
    // An added piece goes to the end of the owned list, so index 0 is still the bow.
    IEquipment& bow = *inventory.PlayerEquipment()[0];
    inventory.Equip(crossbow);
    EXPECT_FALSE(bow.IsEquiped());
    EXPECT_TRUE(crossbow.IsEquiped());
    ASSERT_EQ(inventory.EquippedItems().size(), 2u);
    // The bow leaves the worn list and the crossbow is appended, which puts it behind the boots.
    // Code that needs a given slot can't rely on a fixed index.
    EXPECT_EQ(inventory.EquippedItems()[1], &crossbow);
    EXPECT_FLOAT_EQ(_stats->Damage(), 30.0f);
    // Taking the crossbow off leaves the weapon slot empty. The bow it replaced is not put back
    // on, so damage falls to the base 10.
    inventory.UnEquip(crossbow);
    EXPECT_FLOAT_EQ(_stats->Damage(), 10.0f);
    EXPECT_EQ(inventory.EquippedItems().size(), 1u);
}

TEST_F(InventoryTest, ReachingUniqueGivesTheSkillOfTheProvider) {
    InventoryController& inventory = Boot();
    IEquipment& bow = *inventory.PlayerEquipment()[0];
    // Two upgrades stop one step short of Unique, where the piece must still have no skill; the
    // third one grants it.
    bow.Upgrade();
    bow.Upgrade();
    EXPECT_EQ(bow.ItemSkill(), skills::PlayerSkillKey::None);
    bow.Upgrade();
    EXPECT_EQ(bow.ItemSkill(), skills::PlayerSkillKey::LightningPlayerSkill);

    // Filled with three blank entries on purpose: the call has to replace what the vector holds,
    // leaving one entry for each worn piece, including the boots without a skill.
    std::vector<skills::EquipmentSkill> skills{{}, {}, {}};
    inventory.GetEquipmentSkills(skills);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].ItemSkill, skills::PlayerSkillKey::LightningPlayerSkill);
    EXPECT_EQ(skills[0].Rarity, 3);
    EXPECT_EQ(skills[1].ItemSkill, skills::PlayerSkillKey::None);
}

TEST_F(InventoryTest, AFullRoundTripGivesEqualItems) {
    InventoryController& inventory = Boot();
    IEquipment& crossbow = NewPiece(Crossbow);
    // Three upgrades and an enchant move every saved field away from its fresh value, so a field
    // lost on the way shows up in the comparison.
    for (int i = 0; i < 3; ++i) crossbow.Upgrade();
    crossbow.Enchant();
    inventory.AddEquipment(crossbow);
    inventory.Equip(crossbow);
    inventory.AddResource(NewStack(WeaponScroll, 7));
    inventory.AddResource(NewStack(TicketB, 1));
    inventory.SavePlayerItems();
    // Taken before Persist and the second Boot, as plain values to compare the reloaded state
    // with.
    const auto pieces = Records();
    const auto stacks = Stacks();
    const float damage = _stats->Damage();
    Persist();

    InventoryController& reloaded = Boot();
    EXPECT_EQ(Records(), pieces);
    EXPECT_EQ(Stacks(), stacks);
    ASSERT_EQ(reloaded.EquippedItems().size(), 2u);
    EXPECT_EQ(reloaded.EquippedItems()[0]->ItemId(), Boots);
    EXPECT_EQ(reloaded.EquippedItems()[1]->ItemId(), Crossbow);
    // Damage is checked without applying the stats by hand, so loading must already have done it.
    EXPECT_FLOAT_EQ(_stats->Damage(), damage);
}

TEST_F(InventoryTest, RecordsWithUnknownIdsAreDroppedOnLoad) {
    Boot();
    // The unknown record comes first and is marked as worn, so the test also shows that dropping
    // it neither stops the records behind it nor leaves a worn entry.
    _system->SetValue(NameField::PlayerEquipment, nlohmann::json::parse(R"([
        {"ItemId": "Vanished1", "EnchantLevel": 0, "EquipmentRarity": 0, "IsEquiped": true,
         "EquipmentSkillKey": 13, "Parameters": []},
        {"ItemId": "WeaponBB2", "EnchantLevel": 2, "EquipmentRarity": 1, "IsEquiped": false,
         "EquipmentSkillKey": 13, "Parameters": [{"Value": 20.0, "Modifyer": 1, "Type": 0}]}])"));
    _system->SetValue(NameField::PlayerResources, nlohmann::json::parse(
                                                      R"([{"ItemId": "Gone00001", "Amount": 4},
                                                          {"ItemId": "TicketAA1", "Amount": 3}])"));
    // The edited values reach the inventory only through the next Boot, since loading is where the
    // ids are looked up.
    Persist();
    InventoryController& inventory = Boot();
    ASSERT_EQ(inventory.PlayerEquipment().size(), 1u);
    EXPECT_EQ(inventory.PlayerEquipment()[0]->ItemId(), Crossbow);
    EXPECT_EQ(inventory.PlayerEquipment()[0]->EnchantLevel(), 2);
    EXPECT_TRUE(inventory.EquippedItems().empty()) << "no outfit once something is stored";
    EXPECT_EQ(Stacks(), (std::vector<SaveResourceData>{{TicketA, 3}}));
    // Dropped records are gone for good after a save, because the lists are written from what was
    // loaded.
    inventory.SavePlayerItems();
    EXPECT_EQ(Stored(NameField::PlayerEquipment).size(), 1u);
    EXPECT_EQ(Stored(NameField::PlayerResources).size(), 1u);
}

TEST_F(InventoryTest, AStoredListThatCannotBeReadIsKeptAsItIs) {
    Boot();
    // A string where a list belongs. The inventory must not overwrite it with its own equipment
    // list, or the player's original data would be lost.
    _system->SetValue(NameField::PlayerEquipment, std::string("not a list"));
    Persist();
    // Created after the first Boot, so it holds only what the second load reports.
    engine::LogCapture log;
    InventoryController& inventory = Boot();
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries().back().message.find("PlayerEquipment is not a list"),
              std::string::npos);
    // Adding a resource triggers a save, which would replace the unreadable value if the save did
    // not leave that key out.
    inventory.AddResource(NewStack(TicketA, 1));
    EXPECT_EQ(Stored(NameField::PlayerEquipment), nlohmann::json("not a list"));
    EXPECT_EQ(Stored(NameField::PlayerResources).size(), 1u) << "the other key still saves";
}

TEST_F(InventoryTest, ANewDayAddsOneTicketAndSaves) {
    // Set before Boot because the day check is part of loading.
    _newDay.NewDay = true;
    InventoryController& inventory = Boot();
    ASSERT_EQ(inventory.PlayerResources().size(), 1u);
    EXPECT_EQ(inventory.PlayerResources()[0]->GetResourceType(), ResourceType::Ticket);
    EXPECT_EQ(inventory.PlayerResources()[0]->Amount(), 1);
    // Unlike an ordinary first load, this one saves, and the save writes the equipment list along
    // with the ticket.
    EXPECT_EQ(Stored(NameField::PlayerEquipment).size(), 2u) << "the outfit is saved with it";
    EXPECT_EQ(inventory.EquippedItems().size(), 2u);
}

TEST_F(InventoryTest, ConfigurationsAreSortedByKindAndLookedUpById) {
    InventoryController& inventory = Boot();
    EXPECT_EQ(inventory.AllEquipment().size(), 3u);
    // The five resources are the two parts, one enchant and two tickets counted below; the
    // narrower lists are views of the same set.
    EXPECT_EQ(inventory.AllResources().size(), 5u);
    EXPECT_EQ(inventory.AllEquipmentParts().size(), 2u);
    EXPECT_EQ(inventory.AllEnchants().size(), 1u);
    EXPECT_EQ(inventory.AllTickets().size(), 2u);
    // The lookup returns the configuration object itself, not a copy, and null for an unknown id.
    EXPECT_EQ(inventory.GetItemConfig(Boots), &Config(Boots));
    EXPECT_EQ(inventory.GetItemConfig("Nothing00"), nullptr);
}

}  // namespace
}  // namespace economy::testing
