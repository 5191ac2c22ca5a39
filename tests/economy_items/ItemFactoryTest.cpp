/*
 * Checks how the factory turns item configurations into owned items, starting each test from a
 * freshly booted inventory. A resource is drawn at random by type, or an item is made from a given
 * configuration. Either way it reaches the inventory, so the tests read the result from the
 * returned object, the inventory's totals or both.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy_items/ItemsFixture.h"

namespace economy::testing {
namespace {

class ItemFactoryTest : public ItemsFixture {
  protected:
    void SetUp() override { Boot(); }
};

TEST_F(ItemFactoryTest, ARandomResourceIsDrawnAmongConfigurationsOfItsTypeOnly) {
    struct Case {
        ResourceType type;
        std::set<std::string> ids;
    };
    const Case cases[] = {
        {ResourceType::Ticket, {TicketA, TicketB}},
        {ResourceType::EquipmentPart, {WeaponParts, BootsParts}},
        {ResourceType::ScrollOfEnchant, {WeaponScroll}},
    };
    for (const Case& c : cases) {
        std::set<std::string> drawn;
        for (int i = 0; i < 60; ++i) {
            IResource* resource = _factory->CreateResource(c.type, 1);
            ASSERT_NE(resource, nullptr);
            EXPECT_EQ(resource->GetResourceType(), c.type);
            EXPECT_EQ(resource->Amount(), 1);
            drawn.insert(resource->ItemId());
        }
        // Set equality works both ways: no foreign id was drawn and none was missed. Sixty draws
        // leave two equally likely tickets practically no chance of hiding one.
        EXPECT_EQ(drawn, c.ids) << ToString(c.type);
    }
}

TEST_F(ItemFactoryTest, TheResultIsTheNewObjectEvenWhenItsAmountWasMerged) {
    IResource* first = _factory->CreateResource(ResourceType::ScrollOfEnchant, 2);
    IResource* second = _factory->CreateResource(ResourceType::ScrollOfEnchant, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Amount(), 3) << "what was won";
    // The inventory holds 2 + 3 = 5, while the object returned second still reports its own 3.
    EXPECT_EQ(_inventory->GetResourceAmount(ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon),
              5);
}

TEST_F(ItemFactoryTest, CreateItemInitialisesAndHandsOverByKind) {
    // The default outfit may already be owned, so the count is relative. Passing 9 below still
    // adds one piece.
    const std::size_t owned = _inventory->PlayerEquipment().size();
    _factory->CreateItem(Config(Crossbow), 9);
    ASSERT_EQ(_inventory->PlayerEquipment().size(), owned + 1);
    const IEquipment& crossbow = *_inventory->PlayerEquipment().back();
    EXPECT_EQ(crossbow.ItemId(), Crossbow);
    EXPECT_EQ(crossbow.Parameters().size(), 1u);
    EXPECT_FALSE(crossbow.IsEquiped());

    _factory->CreateItem(Config(BootsParts), 4);
    EXPECT_EQ(_inventory->GetResourceAmount(ResourceType::EquipmentPart, EquipmentSlot::Boots), 4);
}

TEST_F(ItemFactoryTest, WithoutConfigurationsOfTheTypeThereIsNothing) {
    AllItemsConfigs none;
    // Must precede Boot(), which binds this pointer and replaces the _factory and _inventory
    // resolved in SetUp.
    _boundItems = &none;
    Boot();
    EXPECT_EQ(_factory->CreateResource(ResourceType::Ticket, 1), nullptr);
    EXPECT_TRUE(_inventory->PlayerResources().empty());
}

}  // namespace
}  // namespace economy::testing
