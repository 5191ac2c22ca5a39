/*
 * Reads the six base stats from the reader's root into a temporary object and copies them to the
 * caller's object only if the reader is still without a fault, so a rejected config leaves the old
 * values standing.
 */
#include "economy/stats/BasePlayerStatsConfig.h"

#include "core/ConfigReader.h"

namespace battle {
namespace {

float NonNegativeFloat(const content::ConfigNode& node) {
    const float value = node.AsFloat();
    // Zero passes. The sign is tested only on a member that exists, so a missing one does not get
    // this range message.
    if (node.Exists() && value < 0.0f) node.Fail("a number of at least 0");
    return value;
}

}  // namespace

bool BasePlayerStatsConfig::Load(content::ConfigReader& reader, BasePlayerStatsConfig& out) {
    const content::ConfigNode root = reader.Root();
    BasePlayerStatsConfig loaded;
    loaded.Damage = NonNegativeFloat(root["Damage"]);
    const content::ConfigNode maxHealth = root["MaxHealth"];
    loaded.MaxHealth = maxHealth.AsInt();
    // Zero is refused here, unlike for the other stats.
    if (maxHealth.Exists() && loaded.MaxHealth <= 0) maxHealth.Fail("a whole number above 0");
    loaded.Armor = NonNegativeFloat(root["Armor"]);
    loaded.Speed = NonNegativeFloat(root["Speed"]);
    loaded.ExpMultiplier = NonNegativeFloat(root["ExpMultiplier"]);
    loaded.FoodRestore = NonNegativeFloat(root["FoodRestore"]);
    if (!reader.Ok()) return false;
    // Field by field: the asset keeps its own instance id.
    out.Damage = loaded.Damage;
    out.MaxHealth = loaded.MaxHealth;
    out.Armor = loaded.Armor;
    out.Speed = loaded.Speed;
    out.ExpMultiplier = loaded.ExpMultiplier;
    out.FoodRestore = loaded.FoodRestore;
    return true;
}

}  // namespace battle
