#pragma once
// What both auras share: the ring spawned under the hero, the list of what stands in it (an id
// may be listed more than once), and the pulse on the game clock's every-tick event that hits
// everything listed. A level's values and the ring's size come from the subclass.
#include <vector>

#include "engine/scene/Handle.h"
#include "skills/auras/AuraPlayerSkillView.h"
#include "skills/registry/PlayerSkillBase.h"

namespace battle {
class IHero;
}
namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace skills {

class AuraSkillBase : public PlayerSkillBase {
  public:
    ~AuraSkillBase() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void PauseUsingSkill() override { DetachReloadCheck(); }
    void RemoveDeadMonster(int monsterID) override { RemoveOne(monsterID); }

    // Read access for tests and tools.
    float Damage() const { return _damage; }
    float ReloadTime() const { return _reloadTime; }
    float Radius() const { return _radius; }
    bool AuraSpawned() const { return _auraSpawned; }
    const std::vector<int>& AffectedMonsters() const { return _affectedMonsters; }
    AuraPlayerSkillView* AuraView() const { return _auraView.Get(); }

  protected:
    static constexpr int MaxListed = 256;  // reserved so a crowd in the ring allocates nothing

    AuraSkillBase() = default;

    // The values are in place; the next tick pulses.
    void SetValues(float damage, float reloadTime, float radius);
    // Spawns the ring under the hero (none without a hero) and listens to it.
    void ShowAura(AuraPlayerSkillView* prefab);
    // Detaches the pulse, forgets everything listed and returns the ring.
    void HideAura();
    void AttachReloadCheck();
    void DetachReloadCheck();

  private:
    void ReloadCheck();
    void Pulse();
    void Entered(int monsterID) { _affectedMonsters.push_back(monsterID); }
    void Exited(int monsterID) { RemoveOne(monsterID); }
    void RemoveOne(int monsterID);

    battle::IHero* _hero = nullptr;  // not owned
    core::GlobalTimer* _globalTimer = nullptr;
    core::IDeltaTimeSource* _deltaTime = nullptr;
    engine::Handle<AuraPlayerSkillView> _auraView;  // pooled; gone once the scene is
    std::vector<int> _affectedMonsters;
    std::vector<int> _pulseTargets;  // the copy a pulse walks: hits may kill and unlist
    float _damage = 0.0f;
    float _reloadTime = 0.0f;
    float _elapsedTime = 0.0f;
    float _radius = 0.0f;
    bool _auraSpawned = false;
    bool _attached = false;
};

}  // namespace skills
