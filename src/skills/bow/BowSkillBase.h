#pragma once
// What the bow and its evolution share: targeting, the shot modes, the reload check on the
// game clock's every-tick event and the arrows. A level's values come from the subclass.
#include <vector>

#include "skills/registry/PlayerSkillBase.h"

namespace battle {
class IMonster;
class IHero;
class TargetProvider;
}  // namespace battle
namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace skills {

class BowPlayerSkillUpgrade;
class BowPlayerSkillView;
class IAttackReloadSlider;
class SkillParentView;

class BowSkillBase : public PlayerSkillBase {
  public:
    // The HUD's reload bar registers itself here once the HUD exists; until then the bow
    // fires without showing its reload.
    void SetAttackReloadSlider(IAttackReloadSlider* slider) { _battleHudMediator = slider; }
    static constexpr int ArrowPoolSize = 50;
    static constexpr float PiercingDistance = 10.0f;  // world units from the hero

    ~BowSkillBase() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StopUsingSkill() override { DetachReloadCheck(); }
    void PauseUsingSkill() override { DetachReloadCheck(); }
    void RemoveDeadMonster(int /*monsterID*/) override {}
    void BuildViews(engine::Scene& scene) override;

    // Read access for the HUD and tests.
    float Damage() const { return _damage; }
    float ReloadTime() const { return _reloadTime; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsOnCooldown() const { return _isOnCooldown; }

  protected:
    BowSkillBase() = default;

    // Reads the arrow template's settings.
    void LoadView(const content::ConfigNode& node);
    // Finds a target, makes the pool and attaches the reload check once.
    void BeginUsing();
    void AttachReloadCheck();
    void DetachReloadCheck();
    // The level's values are in place; a reload in progress counts as finished.
    void SetValues(float damage, float reloadTime);
    virtual int RicochetCount() const = 0;

  private:
    void ReloadCheck();
    void Shoot();
    void ShootSingle();
    void ShootPiercing();
    void ShootRicochet();
    BowPlayerSkillView* SpawnArrow();
    void FindTarget();
    void ArrowHit(BowPlayerSkillView& arrow, int monsterID);

    float _viewRadius = 0.0f;
    BowPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene

    core::GlobalTimer* _globalTimer = nullptr;
    core::IDeltaTimeSource* _deltaTime = nullptr;
    battle::TargetProvider* _targetProvider = nullptr;
    BowPlayerSkillUpgrade* _upgrade = nullptr;
    IAttackReloadSlider* _battleHudMediator = nullptr;
    battle::IHero* _hero = nullptr;  // not owned
    SkillParentView* _skillParent = nullptr;
    const battle::IMonster* _curentTarget = nullptr;  // set just before it is used
    int _curentTargetID = -1;                         // kept between shots
    std::vector<battle::IMonster*> _ricochetRoute;    // reused scratch
    float _damage = 0.0f;
    float _reloadTime = 0.0f;
    float _elapsedTime = 0.0f;
    bool _isOnCooldown = false;
    bool _attached = false;
};

}  // namespace skills
