#pragma once
// The evolution of the fire balls: one fixed, stronger ring of lights round the hero. It has
// no levels to gain and no evolution of its own.
#include <memory>

#include "engine/scene/Handle.h"
#include "skills/registry/PlayerSkillBase.h"
#include "skills/spells/MagicLightsPlayerSkillView.h"

namespace battle {
class IHero;
}

namespace skills {

class MagicLightsPlayerSkill final : public PlayerSkillBase {
  public:
    static std::unique_ptr<MagicLightsPlayerSkill> Load(const content::ConfigNode& node);
    ~MagicLightsPlayerSkill() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void StopUsingSkill() override;
    void PauseUsingSkill() override { StopListening(); }
    void ContinueUsingSkill() override { Listen(); }
    void LevelUpSkill() override {}
    void EvolveSkill() override {}
    void RemoveDeadMonster(int /*monsterID*/) override {}
    void BuildViews(engine::Scene& scene) override;

    float Damage() const { return _damage; }
    bool BallsSpawned() const { return _ballsSpawned; }
    MagicLightsPlayerSkillView* BallsView() const { return _ballsView.Get(); }

  private:
    void Listen();
    void StopListening();
    void Hit(int monsterID) { OnMonsterHit.Invoke(monsterID, _damage); }

    MagicLightsPlayerSkillView::Look _look;
    MagicLightsPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
    float _damageConfig = 0.0f;
    int _ballsCountConfig = 0;
    float _rotationSpeedConfig = 0.0f;
    float _radiusConfig = 0.0f;

    battle::IHero* _hero = nullptr;  // not owned
    engine::Handle<MagicLightsPlayerSkillView> _ballsView;
    float _damage = 0.0f;
    int _ballsCount = 0;
    float _radius = 0.0f;
    float _rotationSpeed = 0.0f;
    bool _ballsSpawned = false;
};

}  // namespace skills
