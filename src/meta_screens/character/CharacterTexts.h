#pragma once
// The texts and tints the character screens compose: decimal values, the red mark of what is
// missing, the term of the enchant level prefix and the colour that tells a rarity at a glance.
#include <string>

#include "economy/items/ItemTypes.h"
#include "engine/math/Color.h"

namespace meta_screens {

class CharacterTexts {
  public:
    // Prefix of the enchant level on the slots and in the info window.
    static constexpr const char* LevelTerm = "Inventory/Lv.";

    // The shortest plain decimal that reads back as the same float: 12.5 -> "12.5",
    // 10 -> "10" (never an exponent).
    static std::string Decimal(float value);
    // Marks an amount the player lacks.
    static std::string Red(const std::string& text) { return "<color=red>" + text + "</color>"; }
    // The frame tint of a rarity; a neutral grey outside the six.
    static engine::Color RarityColor(economy::EquipmentRarity rarity);
};

}  // namespace meta_screens
