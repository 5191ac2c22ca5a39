/*
 * Starts the real game instead of the fixture's small world and checks that the character screens
 * work with what start-up provides. It finds the four windows among the container's published
 * objects and looks up their terms in the loaded tables. It then follows one worn piece from the
 * inventory to its slot view and through an upgrade paid with parts from the configurations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/SlotBasedResourceData.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "meta_screens/character/CharacterItemInfoWindow.h"
#include "meta_screens/character/CharacterItemsMediator.h"
#include "meta_screens/character/CharacterItemsWindow.h"
#include "meta_screens/character/CharacterMainWindow.h"
#include "meta_screens/character/CharacterStatsWindow.h"
#include "meta_screens/character/EquipedItemSlotView.h"
#include "support/StartedBattle.h"

namespace meta_screens {
namespace {

// Every label of `window` that names a term finds it in the shipped tables.
void ExpectTermsExist(const engine::Component* window, const engine::Localization& localization) {
    ASSERT_NE(window, nullptr);
    std::vector<engine::Text*> texts;
    window->GetGameObject().GetComponentsInChildren(texts, true);
    for (const engine::Text* text : texts) {
        // Labels without a term are skipped, as there is nothing to look up for them.
        if (!text->HasTerm()) continue;
        // Not fatal, so one run names every missing term together with the object that carries it.
        EXPECT_TRUE(localization.HasTerm(text->Term()))
            << text->GetGameObject().GetName() << ": " << text->Term();
    }
}

TEST(CharacterWiring, StartUpPublishesTheScreensAndLinksTheRulesToTheInventory) {
    support::StartedBattle game(11, "character");
    ASSERT_TRUE(game.Ready());
    olm::quillon::Container& c = *game.Entry().GetContainer();
    const auto& objects = c.GetEngineObjectContainer();
    CharacterMainWindow* main = nullptr;
    CharacterItemsWindow* items = nullptr;
    CharacterStatsWindow* stats = nullptr;
    CharacterItemInfoWindow* info = nullptr;
    // The type of the pointer passed in selects which window is looked up.
    ASSERT_TRUE(objects.TryGetObject(main));
    ASSERT_TRUE(objects.TryGetObject(items));
    ASSERT_TRUE(objects.TryGetObject(stats));
    ASSERT_TRUE(objects.TryGetObject(info));
    const auto& localization = *c.Resolve<engine::Localization>();
    // The casts give the braced list a single element type; four different window pointers would
    // not deduce one.
    for (const engine::Component* window :
         {static_cast<const engine::Component*>(main), static_cast<const engine::Component*>(items),
          static_cast<const engine::Component*>(stats),
          static_cast<const engine::Component*>(info)})
        ExpectTermsExist(window, localization);
    // Asked for by name, because the loop above sees only terms that are set on labels.
    EXPECT_TRUE(localization.HasTerm("Inventory/Lv."));

    auto& inventory = *c.Resolve<economy::InventoryController>();
    auto& mediator = *c.Resolve<CharacterItemsMediator>();
    mediator.Show();
    // Fatal, as an empty list would let the loop pass without checking anything and leave no first
    // piece to take further down.
    ASSERT_FALSE(inventory.EquippedItems().empty());
    for (economy::IEquipment* piece : inventory.EquippedItems())
        EXPECT_EQ(items->SlotView(piece->EquipmentSlot())->Equipment(), piece);

    // Parts of the first worn piece's slot, from the shipped configurations.
    economy::IEquipment& piece = *inventory.EquippedItems()[0];
    // The cast yields null for resource data of another kind, and such a config is passed over. If
    // several configs match the slot, the last one is kept.
    const economy::ItemConfig* parts = nullptr;
    for (const economy::ItemConfig* config : inventory.AllEquipmentParts()) {
        const auto* data =
            dynamic_cast<const economy::SlotBasedResourceData*>(config->ResourceData());
        if (data && data->EquipmentSlot == piece.EquipmentSlot()) parts = config;
    }
    ASSERT_NE(parts, nullptr);
    economy::IResource* stack = parts->ResourceData()->Create(c);
    ASSERT_NE(stack, nullptr);
    // Three parts are what a Common piece needs for Special. The stack gets its config and amount
    // before it is handed to the inventory.
    stack->Initialize(*parts, 3);
    inventory.AddResource(*stack);
    // Has to be asked before the upgrade, while the parts that can pay for it are still held.
    EXPECT_TRUE(inventory.CheckForShowNotification());
    inventory.UpgradeEquipment(piece);
    EXPECT_EQ(piece.EquipmentRarity(), economy::EquipmentRarity::Special);
    mediator.Hide();
}

}  // namespace
}  // namespace meta_screens
