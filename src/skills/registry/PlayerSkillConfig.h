#pragma once
// Configuration asset holding one fully configured skill object: the one instance of that
// skill the whole run uses (Initialize resets it each time it is taken).
#include <memory>

#include "engine/scene/Object.h"
#include "skills/registry/PlayerSkillBase.h"

namespace skills {

class PlayerSkillConfig final : public engine::Object {
  public:
    explicit PlayerSkillConfig(std::unique_ptr<PlayerSkillBase> skill)
        : engine::Object(std::string(skill ? ToString(skill->PlayerSkillKey()) : "")),
          _skill(std::move(skill)) {}

    IPlayerSkill* Skill() const { return _skill.get(); }
    PlayerSkillBase* Base() const { return _skill.get(); }

  private:
    std::unique_ptr<PlayerSkillBase> _skill;
};

}  // namespace skills
