#pragma once
// Strikes one random monster of the nearest occupied range band on a reload; the damage lands
// at once and the bolt of the current level is only its picture.
#include <memory>
#include <vector>

#include "skills/spells/StrikeSkillBase.h"

namespace skills {

class LightningPlayerSkillView;

class LightningPlayerSkill final : public StrikeSkillBase {
  public:
    static constexpr int BoltPoolSize = 2;  // per level's template

    static std::unique_ptr<LightningPlayerSkill> Load(const content::ConfigNode& node);

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void ContinueUsingSkill() override;
    void LevelUpSkill() override;
    void EvolveSkill() override;
    void BuildViews(engine::Scene& scene) override;

    // The bolt template of a level (1-based), or null.
    LightningPlayerSkillView* BoltTemplate(int level) const;

  protected:
    void Strike() override;

  private:
    void LoadLevel();

    std::vector<float> _boltWidths;                           // one look per level
    std::vector<LightningPlayerSkillView*> _playerSkillView;  // templates; owned by the scene
    std::vector<float> _damageConfig;
    std::vector<float> _reloadConfig;  // seconds
};

}  // namespace skills
