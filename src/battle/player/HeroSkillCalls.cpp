/*
 * Makes one skill runner call for each non-null skill of the attached list; without a runner or a
 * list the calls do nothing.
 */
#include "battle/player/HeroSkillCalls.h"

#include <cstddef>

#include "battle/player/IPlayerSkillRunner.h"

namespace battle {

template <class Call>
void HeroSkillCalls::ForEachSkill(Call call) {
    if (!_skillRunner || !_playerSkills) return;
    // By index: a skill call may append to the live list.
    const std::vector<skills::IPlayerSkill*>& skills = *_playerSkills;
    // The size is read again on each pass, so a skill appended by a call is reached in this same
    // loop.
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (skills[i]) call(*skills[i]);
}

void HeroSkillCalls::StopAndDetach() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->StopUsingSkill(skill); });
    // Cleared after the loop, because ForEachSkill finds the skills through this pointer.
    _playerSkills = nullptr;
}

void HeroSkillCalls::Start() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->StartUsingSkill(skill); });
}

void HeroSkillCalls::Pause() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->PauseUsingSkill(skill); });
}

void HeroSkillCalls::Continue() {
    ForEachSkill([this](skills::IPlayerSkill& skill) { _skillRunner->ContinueUsingSkill(skill); });
}

}  // namespace battle
