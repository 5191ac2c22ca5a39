#pragma once
// How the hero's controller drives one skill of the hero's list; the skill registry of a
// later feature implements it. Without one the skill calls do nothing.
namespace skills {
class IPlayerSkill;
}

namespace battle {

class IPlayerSkillRunner {
  public:
    virtual ~IPlayerSkillRunner() = default;
    virtual void StartUsingSkill(skills::IPlayerSkill& skill) = 0;
    virtual void PauseUsingSkill(skills::IPlayerSkill& skill) = 0;
    virtual void ContinueUsingSkill(skills::IPlayerSkill& skill) = 0;
    virtual void StopUsingSkill(skills::IPlayerSkill& skill) = 0;
};

}  // namespace battle
