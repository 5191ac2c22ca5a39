#pragma once
// The hero's basic weapon: one arrow at a time at the targeting's pick, with a damage factor
// and a reload per level. Evolving it silences it for the rest of the battle.
#include <memory>
#include <vector>

#include "skills/bow/BowSkillBase.h"

namespace skills {

class BowPlayerSkill final : public BowSkillBase {
  public:
    // Null (with the fault reported at the node) when the entry is malformed.
    static std::unique_ptr<BowPlayerSkill> Load(const content::ConfigNode& node);

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void ContinueUsingSkill() override;
    void LevelUpSkill() override;
    void EvolveSkill() override;

  protected:
    int RicochetCount() const override;

  private:
    void LoadLevel();

    std::vector<float> _damageConfig;  // factor of the hero's damage, per level
    std::vector<float> _reloadConfig;  // seconds between shots, per level
    BowPlayerSkillUpgrade* _shotMode = nullptr;
};

}  // namespace skills
