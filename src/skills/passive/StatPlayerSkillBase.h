#pragma once
// The four stat skills: each level raises one hero stat's base multiplier by the level's
// value, and the levels add up. A skill that starts above level 0 (granted by equipment)
// raises the value of that level once.
#include <memory>
#include <string_view>
#include <vector>

#include "skills/passive/PassivePlayerSkillBase.h"

namespace skills {

class StatPlayerSkillBase : public PassivePlayerSkillBase {
  public:
    void StartUsingSkill() override;
    void LevelUpSkill() override;

    battle::ParameterType Parameter() const { return _parameter; }
    // The value the current level passes with its buff.
    float LevelValue() const;

  protected:
    // `divisor` divides the configured entry before it is passed on.
    StatPlayerSkillBase(battle::ParameterType parameter, float divisor)
        : _parameter(parameter), _divisor(divisor) {}

    // The common fields and the per-level list under `field`.
    template <class TSkill>
    static std::unique_ptr<TSkill> LoadAs(const content::ConfigNode& node, std::string_view field) {
        auto skill = std::make_unique<TSkill>();
        skill->LoadValues(node, field);
        return skill;
    }

  private:
    void LoadValues(const content::ConfigNode& node, std::string_view field);

    battle::ParameterType _parameter;
    float _divisor;
    std::vector<float> _multiplierConfig;  // per level
};

}  // namespace skills
