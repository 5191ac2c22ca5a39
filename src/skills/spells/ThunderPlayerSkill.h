#pragma once
// The evolution of lightning: each cast strikes a row of targets drawn from the far band
// (a monster may be drawn again once all have been), all hit at once while the bolts are shown
// one after another. The reload waits while a cast is shown.
#include <memory>
#include <vector>

#include "skills/spells/StrikeSkillBase.h"

namespace battle {
class IMonster;
}

namespace skills {

class ThunderPlayerSkillView;

class ThunderPlayerSkill final : public StrikeSkillBase {
  public:
    static std::unique_ptr<ThunderPlayerSkill> Load(const content::ConfigNode& node);

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void ContinueUsingSkill() override { AttachReloadCheck(); }
    void LevelUpSkill() override {}
    void EvolveSkill() override {}
    void BuildViews(engine::Scene& scene) override;

    // A cast is being shown.
    bool IsUsing() const { return _isUsing; }
    int TargetsPerCast() const { return _targetsConfig; }

  protected:
    bool IsHeld() const override { return _isUsing; }
    void Strike() override;

  private:
    void CastShown(unsigned generation);

    float _boltWidth = 0.0f;
    ThunderPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
    float _damageConfig = 0.0f;
    float _reloadConfig = 0.0f;  // seconds
    int _targetsConfig = 0;      // strikes per cast

    std::vector<battle::IMonster*> _targets;  // reused from cast to cast
    std::vector<int> _targetIds;
    unsigned _generation = 0;  // a cast of an earlier battle no longer frees this one
    bool _isUsing = false;
};

}  // namespace skills
