#pragma once
// The hero's base stats before equipment, talents and in-battle buffs; an authored asset read
// from content/BasePlayerStatsConfig.json.
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

class BasePlayerStatsConfig : public engine::Object {
  public:
    BasePlayerStatsConfig() : engine::Object("BasePlayerStatsConfig") {}

    float Damage = 0.0f;
    int MaxHealth = 0;
    float Armor = 0.0f;
    float Speed = 0.0f;
    float ExpMultiplier = 0.0f;
    float FoodRestore = 0.0f;

    // Every field is required; negative values are rejected. Reports through the reader.
    static bool Load(content::ConfigReader& reader, BasePlayerStatsConfig& out);
};

}  // namespace battle
