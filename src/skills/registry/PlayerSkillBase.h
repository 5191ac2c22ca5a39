#pragma once
// The configured fields every player skill shares (display, contract flags, levels) and the
// reading of them from a skill's JSON entry; concrete skills add their own values and rules.
#include <string>

#include "skills/registry/IPlayerSkill.h"

namespace content {
class ConfigNode;
}
namespace engine {
class Scene;
}

namespace skills {

class PlayerSkillBase : public IPlayerSkill {
  public:
    int SkillLevel() const override { return _skillLevel; }
    int MaxSkillLevel() const override { return _maxSkillLevel; }
    skills::PlayerSkillKey PlayerSkillKey() const override { return _playerSkillKey; }
    const std::string& SkillName() const override { return _skillName; }
    const std::string& SkillIcon() const override { return _skillIcon; }
    const std::string& Description() const override { return _description; }
    bool CanEvolve() const override { return _canEvolve; }
    bool IsEvolutionSkill() const override { return _isEvolutionSkill; }
    bool IsInfinity() const override { return _isInfinity; }
    bool IsEvolved() const override { return _isEvolved; }
    skills::PlayerSkillKey GetEvolutionRequiredSkillKey() const override {
        return _evolutionRequiredSkillKey;
    }
    skills::PlayerSkillKey GetEvolutionSkillKey() const override { return _evolutionSkillKey; }

    // Builds the view templates the skill spawns, under the scene's asset root.
    virtual void BuildViews(engine::Scene& /*scene*/) {}

    // Reads a key by name; a name that is no key is reported at the node.
    static skills::PlayerSkillKey ReadKey(const content::ConfigNode& node);

  protected:
    PlayerSkillBase() = default;
    // The shared fields. Only base skills that evolve read the two evolution keys; every
    // other skill answers None for them.
    void LoadCommon(const content::ConfigNode& node, bool hasEvolution);

    skills::PlayerSkillKey _playerSkillKey = skills::PlayerSkillKey::None;
    skills::PlayerSkillKey _evolutionRequiredSkillKey = skills::PlayerSkillKey::None;
    skills::PlayerSkillKey _evolutionSkillKey = skills::PlayerSkillKey::None;
    std::string _skillName;
    std::string _skillIcon;
    std::string _description;
    int _maxSkillLevel = 0;
    bool _canEvolve = false;
    bool _isInfinity = false;
    bool _isEvolutionSkill = false;

    int _skillLevel = 0;
    bool _isEvolved = false;
};

}  // namespace skills
