#pragma once
// Starts, pauses, continues and stops every skill of the hero's list through the skill
// runner. The list is the skills controller's own, read live: skills taken mid-battle are
// called with the rest. Attached for one battle.
#include <vector>

namespace skills {
class IPlayerSkill;
}

namespace battle {

class IPlayerSkillRunner;

class HeroSkillCalls {
  public:
    // Null means no skill calls.
    void SetSkillRunner(IPlayerSkillRunner* runner) { _skillRunner = runner; }

    // `playerSkills` must outlive the battle; null: none.
    void Attach(const std::vector<skills::IPlayerSkill*>* playerSkills) {
        _playerSkills = playerSkills;
    }
    // Stops every skill, then forgets the list.
    void StopAndDetach();

    void Start();
    void Pause();
    void Continue();

  private:
    template <class Call>
    void ForEachSkill(Call call);

    IPlayerSkillRunner* _skillRunner = nullptr;
    const std::vector<skills::IPlayerSkill*>* _playerSkills = nullptr;  // not owned
};

}  // namespace battle
