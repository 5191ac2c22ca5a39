#pragma once
// A ring of fire balls circling the hero that hurts every monster it touches, once per entry
// into a ball. A level sets the damage, the ball count, the radius and the turn speed; a
// level-up changes the shown ring in place.
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "skills/registry/PlayerSkillBase.h"
#include "skills/spells/FireBallsPlayerSkillView.h"

namespace battle {
class IHero;
}

namespace skills {

class FireBallsPlayerSkill final : public PlayerSkillBase {
  public:
    // Null (with the fault reported at the node) when the entry is malformed.
    static std::unique_ptr<FireBallsPlayerSkill> Load(const content::ConfigNode& node);
    ~FireBallsPlayerSkill() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void StopUsingSkill() override;
    void PauseUsingSkill() override { StopListening(); }
    void ContinueUsingSkill() override;
    void LevelUpSkill() override;
    void EvolveSkill() override;
    void RemoveDeadMonster(int /*monsterID*/) override {}
    void BuildViews(engine::Scene& scene) override;

    float Damage() const { return _damage; }
    int BallsCount() const { return _ballsCount; }
    float Radius() const { return _radius; }
    float RotationSpeed() const { return _rotationSpeed; }
    bool BallsSpawned() const { return _ballsSpawned; }
    // The spawned ring, or null.
    FireBallsPlayerSkillView* BallsView() const { return _ballsView.Get(); }

  private:
    void LoadLevel();
    void Listen();
    void StopListening();
    void Hit(int monsterID) { OnMonsterHit.Invoke(monsterID, _damage); }

    FireBallsPlayerSkillView::Look _look;
    FireBallsPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
    std::vector<float> _damageConfig;
    std::vector<int> _ballsCountConfig;
    std::vector<float> _rotationSpeedConfig;  // degrees per second
    std::vector<float> _radiusConfig;

    battle::IHero* _hero = nullptr;  // not owned
    engine::Handle<FireBallsPlayerSkillView> _ballsView;
    float _damage = 0.0f;
    int _ballsCount = 0;
    float _radius = 0.0f;
    float _rotationSpeed = 0.0f;
    bool _ballsSpawned = false;
};

}  // namespace skills
