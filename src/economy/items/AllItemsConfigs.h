#pragma once
// Every item that exists and the starting outfit. Read from content/items/AllItemsConfigs.json;
// never written after loading.
#include <memory>
#include <string_view>
#include <vector>

#include "economy/items/ItemConfig.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace economy {

class EquipmentParametersConfig;

class AllItemsConfigs final : public engine::Object {
  public:
    AllItemsConfigs() : engine::Object("AllItemsConfigs") {}

    const std::vector<std::unique_ptr<ItemConfig>>& ItemsConfigs() const { return _itemsConfigs; }
    // Entries of ItemsConfigs.
    const std::vector<const ItemConfig*>& DefaultEquippedItemsConfigs() const {
        return _defaultEquippedItemsConfigs;
    }

    // Code-built configurations (tests, tools); Load fills the same lists.
    ItemConfig& AddItemConfig(std::unique_ptr<ItemConfig> config);
    // `config` must be one of ItemsConfigs.
    void AddDefaultEquipped(const ItemConfig& config);
    // The last configuration with the id; null when none.
    const ItemConfig* Find(std::string_view itemId) const;

    // {"ItemsConfigs": [item, ...], "DefaultEquippedItemsConfigs": ["<item id>", ...]}, item =
    // {"ItemId": 9 letters or digits, unique, "ItemName", "ItemDescription", "ItemName2",
    //  "ItemDescription2" (localisation keys), "ItemIcon", "ItemIcon2" (sprite names),
    //  "ItemType": "Equipment" with "EquipmentData": {"type": "EquipmentData",
    //  "EquipmentSlot", "EquipmentSkill", "MainParameter", "AvalibleParameters": [...]} or
    //  "Resource" with "ResourceData": {"type": "ResourceData", "ResourceTypeConfig": "Ticket"}
    //  or {"type": "SlotBasedResourceData", "EquipmentSlot", "ResourceTypeConfig":
    //  "EquipmentPart" | "ScrollOfEnchant"}}.
    // Checks: the main parameter is the one `parameters` values for the slot; exactly one part
    // and one scroll per slot, at least one ticket; the outfit names equipment, one per slot.
    // On a fault `out` is untouched.
    static bool Load(content::ConfigReader& reader, const EquipmentParametersConfig& parameters,
                     AllItemsConfigs& out);

  private:
    std::vector<std::unique_ptr<ItemConfig>> _itemsConfigs;
    std::vector<const ItemConfig*> _defaultEquippedItemsConfigs;
};

}  // namespace economy
