#pragma once
// One monster kind: its view template, type rows for the unit factory, attack cadence and the
// factors of mini-bosses and bosses. Kinds are shared by every chapter that lists them.
#include <string>
#include <vector>

#include "battle/monsters/MonsterTypes.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigNode;
class ConfigReader;
}  // namespace content
namespace skills {
class IMonsterSkill;
}

namespace battle {

class MonsterView;
class BossCageView;

class MonsterSpawnConfig : public engine::Object {
  public:
    explicit MonsterSpawnConfig(std::string key = {}) : engine::Object(key), Key(std::move(key)) {}

    std::string Key;  // the kind's name in content/MonsterKinds.json; chapters refer to it

    // Bound after loading by whoever builds the view templates (null until then).
    battle::MonsterView* MonsterView = nullptr;
    battle::BossCageView* CageView = nullptr;
    std::vector<skills::IMonsterSkill*> MonsterSkills;  // bosses only; not owned

    int Amount = 1;            // batch size base during an invasion wave
    float AttackDelay = 1.0f;  // seconds between hits
    float AttackMultiplier = 1.0f;
    int MinHealthMultiplier = 1;  // health factor H in [min, max) for mini-bosses and bosses
    int MaxHealthMultiplier = 2;
    battle::MonsterType MonsterType = battle::MonsterType::Weak;
    battle::MonsterSpeedType MonsterSpeedType = battle::MonsterSpeedType::Normal;
    battle::MonsterSpawnType MonsterSpawnType = battle::MonsterSpawnType::Standart;

    // Reads one kind object of `reader`: "Amount", "AttackDelay", "MonsterType" and
    // "MonsterSpeedType" are required; "AttackMultiplier" (1), "MinHealthMultiplier" (1),
    // "MaxHealthMultiplier" (2) and "MonsterSpawnType" ("Standart") are optional. Other members
    // (the view's look) are left to the view builder. Unknown enum names, Amount < 1,
    // AttackDelay <= 0 and Min >= Max health multipliers are reported through the reader.
    static bool Load(content::ConfigReader& reader, const content::ConfigNode& node,
                     MonsterSpawnConfig& out);
};

}  // namespace battle
