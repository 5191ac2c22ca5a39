/*
 * Checks single resource stacks built straight from their configurations by NewStack, so no
 * inventory merging affects the amounts. Boot() runs first because NewStack creates the stack
 * through the container.
 */
#include <gtest/gtest.h>

#include "economy/items/SlotBasedResource.h"
#include "economy_items/ItemsFixture.h"

namespace economy::testing {
namespace {

class ResourceTest : public ItemsFixture {
  protected:
    void SetUp() override { Boot(); }
};

TEST_F(ResourceTest, SpendSubtractsOnlyFromAPositiveAmount) {
    struct Case {
        int amount;
        int spend;
        int left;
    };
    // The sign is tested before subtracting and the result is not clamped: 3 - 5 gives -2, while
    // stacks already at 0 or -2 stay as they are.
    for (const Case c : {Case{3, 5, -2}, Case{0, 5, 0}, Case{-2, 1, -2}, Case{8, 3, 5}}) {
        IResource& stack = NewStack(WeaponParts, c.amount);
        stack.Spend(c.spend);
        EXPECT_EQ(stack.Amount(), c.left) << c.amount << " - " << c.spend;
    }
}

TEST_F(ResourceTest, KnowsItsTypeAndSlotFromItsData) {
    IResource& scroll = NewStack(WeaponScroll, 2);
    scroll.Add(3);
    EXPECT_EQ(scroll.Amount(), 5);
    EXPECT_EQ(scroll.ItemType(), ItemType::Resource);
    EXPECT_EQ(scroll.GetResourceType(), ResourceType::ScrollOfEnchant);
    // Only slot-bound resources have this class, so the cast tells a scroll from a ticket, for
    // which it yields null below.
    auto* slotBased = dynamic_cast<SlotBasedResource*>(&scroll);
    ASSERT_NE(slotBased, nullptr);
    EXPECT_EQ(slotBased->GetEquipmentSlot(), EquipmentSlot::Weapon);

    IResource& ticket = NewStack(TicketB, 1);
    EXPECT_EQ(ticket.GetResourceType(), ResourceType::Ticket);
    EXPECT_EQ(dynamic_cast<SlotBasedResource*>(&ticket), nullptr);
    EXPECT_EQ(ticket.ItemName(), "Items/TicketBB2/Name");
}

TEST_F(ResourceTest, TheStoredAmountWins) {
    IResource& stack = NewStack(BootsParts, 1);
    // Loading replaces the amount given at creation: 42, not 1 + 42.
    stack.InitializeSaveData({BootsParts, 42});
    EXPECT_EQ(stack.Amount(), 42);
}

}  // namespace
}  // namespace economy::testing
