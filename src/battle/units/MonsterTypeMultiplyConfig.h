#pragma once
// The two multiplier tables on the base monster stats: one row per MonsterType and one per
// MonsterSpeedType. Read from content/MonsterTypeMultiplyConfig.json.
#include <array>

#include "battle/monsters/MonsterTypes.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

struct MonsterTypeConfig {
    float Health = 1.0f;
    float Damage = 1.0f;
    float AttackSpeed = 1.0f;
    float AttackRange = 1.0f;
    float Exp = 1.0f;
};

struct MonsterSpeedTypeConfig {
    float Health = 1.0f;
    float Damage = 1.0f;
    float Speed = 1.0f;
};

class MonsterTypeMultiplyConfig : public engine::Object {
  public:
    MonsterTypeMultiplyConfig() : engine::Object("MonsterTypeMultiplyConfig") {}

    // Indexed by the enum value: a spawn looks its rows up without hashing.
    std::array<MonsterTypeConfig, MonsterTypeCount> MonsterTypeMultiplierMap{};
    std::array<MonsterSpeedTypeConfig, MonsterSpeedTypeCount> MonsterSpeedTypeMultiplierMap{};

    // Null for a value outside the enumeration.
    const MonsterTypeConfig* Find(MonsterType type) const;
    const MonsterSpeedTypeConfig* Find(MonsterSpeedType speedType) const;

    // Both maps must name every enumerator exactly once; an unknown name, a missing row or a
    // negative multiplier fails with the JSON path. On failure `out` is left as it was.
    static bool Load(content::ConfigReader& reader, MonsterTypeMultiplyConfig& out);
};

}  // namespace battle
