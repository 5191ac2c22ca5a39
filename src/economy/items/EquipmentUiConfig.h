#pragma once
// How items look by rarity and slot: the frame and plate sprites of each rarity, the scroll
// and part icons of each slot, and the rarity names. Read from
// content/items/EquipmentUiConfig.json.
#include <array>
#include <string>

#include "economy/items/ItemTypes.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace economy {

// Sprite names of one rarity.
struct EquipmentUiData {
    std::string Frame;
    std::string Rectangle;
};

class EquipmentUiConfig final : public engine::Object {
  public:
    EquipmentUiConfig() : engine::Object("EquipmentUiConfig") {}

    // Indexed by rarity number.
    std::array<EquipmentUiData, EquipmentRarityCount> EquipmentUiMap;
    // Sprite names, indexed by slot number.
    std::array<std::string, EquipmentSlotCount> ScrollsUiMap;
    std::array<std::string, EquipmentSlotCount> PartsUiMap;
    // Localisation keys, indexed by rarity number.
    std::array<std::string, EquipmentRarityCount> RarityTexts;

    // Out-of-range values give the Common or Weapon entry.
    const EquipmentUiData& GetUiData(EquipmentRarity rarity) const;
    const std::string& GetScrollIcon(EquipmentSlot slot) const;
    const std::string& GetPartIcon(EquipmentSlot slot) const;
    const std::string& GetRarityText(EquipmentRarity rarity) const;

    // {"EquipmentUiMap": [{"Rarity": "Common", "Frame": "...", "Rectangle": "..."} x6],
    //  "ScrollsUiMap": [{"Slot": "Weapon", "Sprite": "..."} x6], "PartsUiMap": [same],
    //  "RarityTexts": ["<term>" x6, in rarity order]}. Every rarity and slot exactly once;
    //  all texts non-empty. On a fault `out` is untouched.
    static bool Load(content::ConfigReader& reader, EquipmentUiConfig& out);
};

}  // namespace economy
