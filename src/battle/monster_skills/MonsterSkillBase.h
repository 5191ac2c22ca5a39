#pragma once
// What the four boss skills share: the free-running cooldown counter on the game clock's
// second tick, the binding to the boss of the fight, the pending use and its promise, and the
// configuration fields every skill reads.
#include <optional>
#include <string>

#include "battle/monster_skills/IMonsterSkill.h"
#include "battle/monster_skills/MonsterSkillServices.h"

namespace content {
class ConfigNode;
}
namespace engine {
class Scene;
class TweenService;
class Transform;
}  // namespace engine

namespace skills {

class MonsterSkillBase : public IMonsterSkill {
  public:
    ~MonsterSkillBase() override;

    int GetMonsterSkillID() const override { return _monsterSkillID; }
    void Initialize(olm::quillon::Container& diContainer, battle::IMonster& monster) override;
    void Initialize(const MonsterSkillServices& services, battle::IMonster& monster) override;
    void StopUseSkill() override;

    // The class name written in the content's "type".
    virtual const char* TypeName() const = 0;
    // View templates under the scene's asset root, once the skill is loaded.
    virtual void BuildViews(engine::Scene& scene) = 0;

    float GetSkillCooldown() const { return _skillCooldown; }
    float GetElapsedTime() const { return _elapsedTime; }
    bool IsOnCooldown() const { return _isOnCooldown; }
    bool IsInUse() const { return _use.has_value(); }

    // One counted second; public so a fight can be stepped second by second.
    void SecondTick();

  protected:
    MonsterSkillBase() = default;

    // Reads "skillCooldown" (seconds, > 0) and the optional "monsterSkillID".
    void LoadCommon(const content::ConfigNode& node);

    // Called by Initialize once the collaborators are bound.
    virtual void OnInitialize() {}
    // Called by StopUseSkill after the clock is detached: clear the scene.
    virtual void OnStop() {}
    // Runs before the counter on every second tick (the lava damage check).
    virtual void BeforeCooldownCount() {}
    // The counter stands still while this holds (a charge or a leap in progress).
    virtual bool IsCounterHeld() const { return false; }
    // The counter's start at Initialize: full (any earlier cooldown ends at the first tick) or
    // empty with the cooldown entered (the first use waits a whole cooldown and one second).
    virtual bool StartsCoolingDown() const { return false; }

    // A use may start: bound, boss alive, not cooling down.
    bool CanUse(const battle::IMonster& monster) const;
    // A promise already resolved, shared so immediate answers allocate nothing.
    static engine::Promise<> Done();
    // Marks a use pending and returns its promise.
    engine::Promise<> BeginUse();
    // Enters the cooldown and resolves the pending use, if any.
    void FinishUse();
    void EnterCooldown() { _isOnCooldown = true; }

    engine::TweenService* Tweens() const { return _tweens; }
    engine::Transform* HeroTransform() const;
    int HeroID() const;
    // The boss's damage stat times `factor`, on the hero (armour applies there).
    void HitHero(float factor);

    MonsterSkillServices _services;
    battle::IMonster* _monster = nullptr;  // the boss of the fight; null once stopped
    engine::TweenService* _tweens = nullptr;
    engine::Transform* _monsterTransform = nullptr;
    int _monsterSkillID = 0;
    float _skillCooldown = 1.0f;  // seconds
    float _elapsedTime = 0.0f;    // whole seconds counted
    bool _isOnCooldown = false;

  private:
    void AttachTimer();
    void DetachTimer();

    core::GlobalTimer* _attachedTimer = nullptr;
    std::optional<engine::Promise<>> _use;
};

}  // namespace skills
