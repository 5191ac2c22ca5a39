#pragma once
// The hero as skills and pause states see it: where he stands, what he deals, being hit and
// healed, his buffs, his facing and his skills' pause. The player side implements it.
#include "engine/event/Event.h"
#include "model/StatTypes.h"

namespace engine {
class Transform;
}

namespace battle {

class IHero {
  public:
    virtual ~IHero() = default;

    // The hero's transform and scene id; null and 0 while there is no hero.
    virtual engine::Transform* Position() const = 0;
    virtual int Id() const = 0;
    // The hero's damage stat, the base of every skill's hit; 0 while there is no hero.
    virtual float Damage() const = 0;

    // `sender` says who hit (a monster or a skill); the armour and shield scale `damage`.
    virtual void TakeHit(const void* sender, float damage) = 0;
    virtual void HealPercent(int percent) = 0;
    // Each charge blocks `blockPower` percent of every hit until the shield changes again.
    virtual void SetShieldCharges(int charges, float blockPower) = 0;
    // The raw damage of each hit taken while shield charges are up.
    virtual engine::Event<float>& DamageBlocked() = 0;

    virtual void ModifyParameter(ParameterType parameter, float value,
                                 StatModifyerType modifier) = 0;

    // Null: the hero turns with his movement again.
    virtual void AimAt(engine::Transform* target) = 0;
    virtual void PlayShotAnimation() = 0;

    virtual void PauseSkills() = 0;
    virtual void ContinueSkills() = 0;
    // The level-up offer was answered: the next pending level may be offered.
    virtual void SkillChosen() = 0;
};

}  // namespace battle
