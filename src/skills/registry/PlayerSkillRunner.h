#pragma once
// Lets the hero's controller start, pause, continue and stop the hero's skills.
#include "battle/player/IPlayerSkillRunner.h"
#include "container/Inject.h"
#include "skills/registry/IPlayerSkill.h"

namespace skills {

class PlayerSkillRunner final : public battle::IPlayerSkillRunner {
  public:
    QUILLON_INJECT(PlayerSkillRunner) {}

    void StartUsingSkill(IPlayerSkill& skill) override { skill.StartUsingSkill(); }
    void PauseUsingSkill(IPlayerSkill& skill) override { skill.PauseUsingSkill(); }
    void ContinueUsingSkill(IPlayerSkill& skill) override { skill.ContinueUsingSkill(); }
    void StopUsingSkill(IPlayerSkill& skill) override { skill.StopUsingSkill(); }
};

}  // namespace skills
