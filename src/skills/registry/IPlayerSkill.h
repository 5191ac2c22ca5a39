#pragma once
// Contract of every player skill, the bow included. Damage values carried by OnMonsterHit are
// factors of the hero's damage stat; the skills controller turns them into hit points.
#include <string>

#include "engine/event/Event.h"
#include "model/PlayerSkillKey.h"
#include "model/StatTypes.h"

namespace olm::quillon {
class Container;
class EngineObjectContainer;
}  // namespace olm::quillon

namespace skills {

class IPlayerSkill {
  public:
    virtual ~IPlayerSkill() = default;

    engine::Event<int, float> OnMonsterHit;  // monster id, damage factor
    engine::Event<int> OnRestoreHealthPercent;
    engine::Event<> OnRecieveGold;
    engine::Event<battle::ParameterType, float, battle::StatModifyerType> OnParameterBuff;

    // 0: initialised, not started.
    virtual int SkillLevel() const = 0;
    virtual int MaxSkillLevel() const = 0;
    virtual skills::PlayerSkillKey PlayerSkillKey() const = 0;
    virtual const std::string& SkillName() const = 0;
    virtual const std::string& SkillIcon() const = 0;  // the icon's sprite name
    virtual const std::string& Description() const = 0;
    virtual bool CanEvolve() const = 0;
    virtual bool IsEvolutionSkill() const = 0;
    // Acts once when taken and is never kept by the hero.
    virtual bool IsInfinity() const = 0;
    virtual bool IsEvolved() const = 0;

    // Resets the run-time state; the configured instance is reused from battle to battle.
    virtual void Initialize(olm::quillon::Container& container,
                            olm::quillon::EngineObjectContainer& objectContainer,
                            int skillLevel) = 0;
    virtual void StartUsingSkill() = 0;
    virtual void StopUsingSkill() = 0;
    virtual void PauseUsingSkill() = 0;
    virtual void ContinueUsingSkill() = 0;
    virtual void LevelUpSkill() = 0;
    virtual void EvolveSkill() = 0;
    virtual skills::PlayerSkillKey GetEvolutionRequiredSkillKey() const = 0;
    virtual skills::PlayerSkillKey GetEvolutionSkillKey() const = 0;
    // Called by the skills controller for every death while the skill is owned; a skill
    // does not attach itself to the registry's death event.
    virtual void RemoveDeadMonster(int monsterID) = 0;

  protected:
    IPlayerSkill() = default;
    IPlayerSkill(const IPlayerSkill&) = delete;
    IPlayerSkill& operator=(const IPlayerSkill&) = delete;
};

}  // namespace skills
