#pragma once
// Configuration asset of the player skills: the base skills that level-ups may offer, their
// evolutions (keyed by the base skill's evolution key) and the keys equipment may carry.
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "skills/registry/PlayerSkillConfig.h"

namespace content {
class ConfigReader;
}

namespace skills {

class PlayerSkillListConfig final : public engine::Object {
  public:
    using SkillMap = std::map<skills::PlayerSkillKey, std::unique_ptr<PlayerSkillConfig>>;

    PlayerSkillListConfig() : engine::Object("PlayerSkillListConfig") {}

    // Every entry names its class in "type"; each map key must equal its skill's key, the
    // bow must be offered, every equipment key must be a base skill, and every base skill
    // that can evolve needs its evolution configured.
    static bool Load(content::ConfigReader& reader, PlayerSkillListConfig& out);
    // Arrow and other view templates, once the asset is loaded.
    void BuildViews(engine::Scene& scene);

    const SkillMap& PlayerSkillsMap() const { return _playerSkillsMap; }
    const SkillMap& EvolutionPlayerSkillsMap() const { return _evolutionPlayerSkillsMap; }
    // Only the keys of the equipment map are used: the instance is the base skill's.
    const std::vector<skills::PlayerSkillKey>& EquipmentPlayerSkillsMap() const {
        return _equipmentPlayerSkillsMap;
    }

    IPlayerSkill* FindPlayerSkill(skills::PlayerSkillKey key) const;
    IPlayerSkill* FindEvolutionSkill(skills::PlayerSkillKey key) const;

    // For tests and tools that assemble the asset by hand.
    void AddPlayerSkill(std::unique_ptr<PlayerSkillBase> skill);
    void AddEvolutionSkill(std::unique_ptr<PlayerSkillBase> skill);
    void AddEquipmentSkill(skills::PlayerSkillKey key) { _equipmentPlayerSkillsMap.push_back(key); }

  private:
    SkillMap _playerSkillsMap;
    SkillMap _evolutionPlayerSkillsMap;
    std::vector<skills::PlayerSkillKey> _equipmentPlayerSkillsMap;
};

}  // namespace skills
