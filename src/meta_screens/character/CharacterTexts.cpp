/*
 * Formats floats as plain decimals and maps item rarities to colours. Neither function keeps
 * state, and both give a result for unusual input such as NaN, infinities or a rarity outside the
 * enum.
 */
#include "meta_screens/character/CharacterTexts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace meta_screens {

std::string CharacterTexts::Decimal(float value) {
    // Handled ahead of the conversion, which would write these values as "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The largest float in plain notation is 39 digits and a sign.
    std::array<char, 64> buffer{};
    // Without a precision argument the shortest digits that read back exactly are chosen. Tiny
    // values run longest: 1e-45 takes 47 characters, which still fits.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

engine::Color CharacterTexts::RarityColor(economy::EquipmentRarity rarity) {
    switch (rarity) {
        case economy::EquipmentRarity::Common:
            return {0.55f, 0.58f, 0.55f, 1.0f};
        case economy::EquipmentRarity::Special:
            return {0.30f, 0.65f, 0.30f, 1.0f};
        case economy::EquipmentRarity::Rare:
            return {0.25f, 0.45f, 0.85f, 1.0f};
        case economy::EquipmentRarity::Unique:
            return {0.60f, 0.30f, 0.80f, 1.0f};
        case economy::EquipmentRarity::Legendary:
            return {0.95f, 0.60f, 0.15f, 1.0f};
        case economy::EquipmentRarity::Epic:
            return {0.85f, 0.20f, 0.25f, 1.0f};
    }
    return {0.4f, 0.4f, 0.4f, 1.0f};
}

}  // namespace meta_screens
