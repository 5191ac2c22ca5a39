/*
 * Ties each skill's fixed number to its exact name and converts both ways without throwing. The
 * enum value doubles as the index into the name table, so the lookup by key is direct and the
 * lookup by name is a linear scan of the same table.
 */
#pragma once
// Names of the player skills. The value is what configuration maps are keyed by and what
// equipment stores, so values never change; None (13) stands for "no skill".
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace skills {

enum class PlayerSkillKey : std::int32_t {
    BowPlayerSkill = 0,
    DeadlyAuraPlayerSkill = 1,
    RestoreHealthPlayerSkill = 2,
    BoostDamagePlayerSkill = 3,
    RecieveGoldPlayerSkill = 4,
    BookOfEnchantmentsPlayerSkill = 5,
    GoldApplePlayerSkill = 6,
    IncreaseHealthPlayerSkill = 7,
    FireBallsPlayerSkill = 8,
    DeadlyBowPlayerSkill = 9,
    VampireAuraPlayerSkill = 10,
    MagicLightsPlayerSkill = 11,
    MagicShieldPlayerSkill = 12,
    // An ordinary entry in the middle of the range, so a loop over the values has to skip 13
    // itself. Parsing "None" yields this key, not an empty optional.
    None = 13,
    IncreaseSpeedPlayerSkill = 14,
    SpikedShieldPlayerSKill = 15,
    IncreaseArmorPlayerSkill = 16,
    LightningPlayerSkill = 17,
    ThunderPlayerSkill = 18,
    LavaBucketPlayerSkill = 19,
    MagmaBucketPlayerSkill = 20,
    IncreaseDamagePlayerSkill = 21,
};

// Entry i must name the key with value i. A new skill takes value 22, a name at the end and a
// larger array size. Spellings are matched exactly, so they stay as they are.
inline constexpr std::array<std::string_view, 22> PlayerSkillKeyNames = {
    "BowPlayerSkill",           "DeadlyAuraPlayerSkill",
    "RestoreHealthPlayerSkill", "BoostDamagePlayerSkill",
    "RecieveGoldPlayerSkill",   "BookOfEnchantmentsPlayerSkill",
    "GoldApplePlayerSkill",     "IncreaseHealthPlayerSkill",
    "FireBallsPlayerSkill",     "DeadlyBowPlayerSkill",
    "VampireAuraPlayerSkill",   "MagicLightsPlayerSkill",
    "MagicShieldPlayerSkill",   "None",
    "IncreaseSpeedPlayerSkill", "SpikedShieldPlayerSKill",
    "IncreaseArmorPlayerSkill", "LightningPlayerSkill",
    "ThunderPlayerSkill",       "LavaBucketPlayerSkill",
    "MagmaBucketPlayerSkill",   "IncreaseDamagePlayerSkill",
};

constexpr std::string_view ToString(PlayerSkillKey key) {
    // A negative value becomes a huge index, so -1 and 22 both fail the range check and give an
    // empty view.
    const auto index = static_cast<std::size_t>(key);
    return index < PlayerSkillKeyNames.size() ? PlayerSkillKeyNames[index] : std::string_view{};
}

// By exact name; the empty optional for anything else.
constexpr std::optional<PlayerSkillKey> ParsePlayerSkillKey(std::string_view name) {
    for (std::size_t i = 0; i < PlayerSkillKeyNames.size(); ++i)
        if (PlayerSkillKeyNames[i] == name) return static_cast<PlayerSkillKey>(i);
    return std::nullopt;
}

}  // namespace skills
