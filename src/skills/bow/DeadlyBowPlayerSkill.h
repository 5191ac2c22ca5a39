#pragma once
// The bow's evolution: the same weapon with one fixed, stronger set of values. It has no
// evolution of its own and is never evolved.
#include <memory>

#include "skills/bow/BowSkillBase.h"

namespace skills {

class DeadlyBowPlayerSkill final : public BowSkillBase {
  public:
    static constexpr int RicochetTargets = 3;

    static std::unique_ptr<DeadlyBowPlayerSkill> Load(const content::ConfigNode& node);

    void StartUsingSkill() override;
    void ContinueUsingSkill() override { AttachReloadCheck(); }
    void LevelUpSkill() override {}
    void EvolveSkill() override {}

  protected:
    int RicochetCount() const override { return RicochetTargets; }

  private:
    float _damageConfig = 0.0f;
    float _reloadConfig = 0.0f;
};

}  // namespace skills
