#pragma once
// Heals the hero once by a fixed percent of its maximum health when taken, with a short heal
// effect on the hero (1.5 s of real time).
#include <memory>

#include "skills/passive/PassivePlayerSkillBase.h"

namespace battle {
class IHero;
}

namespace skills {

class RestoreHealthPlayerSkillView;

class RestoreHealthPlayerSkill final : public PassivePlayerSkillBase {
  public:
    static constexpr float EffectSeconds = 1.5f;  // real time

    static std::unique_ptr<RestoreHealthPlayerSkill> Load(const content::ConfigNode& node);
    void BuildViews(engine::Scene& scene) override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void LevelUpSkill() override {}

    int RestoreHealthPercent() const { return _restoreHealthPercent; }

  private:
    void ShowEffect();

    int _restoreHealthPercent = 0;
    RestoreHealthPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
    battle::IHero* _hero = nullptr;                            // not owned
};

}  // namespace skills
